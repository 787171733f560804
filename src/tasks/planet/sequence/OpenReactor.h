#pragma once

#include <array>
#include <vector>

#include "tasks/planet/PlanetPanel.h"

/// Repeat a sequence of keys that grows by one in each of five stages. A slip, or closing, replays only that stage.
class OpenReactor final : public PlanetPanel {
public:
    static constexpr int kStages = 5;
    static constexpr int kKeys = 9;

    void OnSetup() override;

    void OnClick(int num);
    void Show();
    void Hide();
    void InputError();
    void Recover();

    std::vector<Ref<Button>> btnImg;
    std::vector<Ref<SceneObject>> numImg; ///< Each key, lit.
    /// A lamp for each stage that has been shown, then one for each that has been entered.
    std::vector<Ref<SceneObject>> LightImg;
    Ref<Image> redBg;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Locks the keys and goes back to the stage's first digit.
    void Rewind();
    void SetKeysLive(bool live);
    void Tint(Color color);
    void PlayTone(int digit);

    std::array<int, kStages> record2{};
    int curStep = 1; ///< The stage, which is also how many digits it has.
    int shown_ = 0;
    int entered_ = 0;
};

void BuildOpenReactor(Node parent, MissionType type);
