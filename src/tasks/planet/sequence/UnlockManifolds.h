#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

/// Press 1 to 10 in order on a shuffled keypad. A wrong key starts it over; closing does not.
class UnlockManifolds final : public PlanetPanel {
public:
    static constexpr int kKeys = 10;

    void Reset(std::shared_ptr<MissionCell> missionCell) override;

    void OnClick(int num);
    void InputError();

    std::vector<Ref<Image>> buttons; ///< In the order of their numbers; their grid places them in sibling order.
    Ref<Image> waringImg;

private:
    void ShowProgress();

    int curStep = 1; ///< The number to press next.
};

void BuildUnlockManifolds(Node parent, MissionType type);
