#pragma once

#include <vector>

#include "core/screens/BaseUI.h"
#include "engine/scene/FirstValues.h"
#include "protocol/MatchEnums.h"

class MapManager;

/// One map's camera console: a page for each camera, with its name.
class UIMonitoringSecond final : public Component {
public:
    void ShowScreen(int index);

    E_MapType mapType = E_MapType::Spaceship;
    std::vector<Ref<SceneObject>> screens;
    std::vector<Ref<SceneObject>> prompts;
    /// One for each page, or none.
    std::vector<Ref<Animator>> anims;
    /// The parent of the pages. Hiding it leaves only static.
    Ref<SceneObject> pictures;
};

/// The camera screen. However it is closed, it tells the others that this player has stopped watching.
class UIMonitoring final : public BaseUI {
public:
    static constexpr char kName[] = "Monitoring";
    static constexpr int kPages = 6;
    /// While it is open, the map draws no shadows.
    static inline bool UIMonitoringOn = false;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Scene, UIMonitoringOn};

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;
    void OnClick(SceneObject& go);

    std::vector<Ref<UIMonitoringSecond>> monitorings;
    int index = 0; ///< The page; it is kept from one opening to the next.
    int currMonitorings = 0;

private:
    void Awake() override;
    void mDestroy() override { UIMonitoringOn = false; }

    void TurnPage(int pages);
};

Ref<UIMonitoring> BuildMonitoring(Node parent, const MapManager& maps);
