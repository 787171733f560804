#pragma once

#include <map>

#include "core/screens/BaseUI.h"
#include "protocol/MissionType.h"

class BaseMission;
class MissionTrigger;

/// The screen "Mission": the unseen frame around the task panels. It is shown with a station, and starts its panel.
class UIMission : public BaseUI {
public:
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    /// Ends the panel, unless that is about to close by itself. The frame stays active, and on the bus.
    void Hide() override;
    void StartMission(Ref<MissionTrigger> mt);
    void OnClick(SceneObject& go);

    std::map<MissionType, Ref<BaseMission>> allMission;
    Ref<BaseMission> curMission;

private:
    void Awake() override;
    /// Once: the panels come after the screen, but before it is first shown.
    void FindPanels();
    void mHandMsg(MsgType msg, const Payload& body) override;
    void OnPanelEnded();
};

/// Without panels: `BuildMissionPanels` adds those of the chosen map.
Ref<UIMission> BuildMissionScreen(Node parent);
