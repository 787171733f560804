/*
 * Opens the panel that belongs to a station and closes the frame together with it. `Show` looks
 * the panel up by the station's task and starts it. The way back is `OnBack`, reached from the
 * close button, from a panel that has ended, or from a message that the task is done or the player
 * is taken away. `isActive` tells these paths whether the frame is still open.
 */
#include "tasks/framework/UIMission.h"

#include "core/screens/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "match/actor/Actor.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionTrigger.h"

namespace {

/// The server would refuse a repair from a player who has just been killed or swallowed.
bool TakesPlayerAway(MsgType msg, const Payload& body) {
    return msg == MsgType::PlayerDie ||
           (msg == MsgType::ZavodarEat && MsgFacade::Read<MsgType::ZavodarEat>(body)->hasLocalControl);
}

} // namespace

void UIMission::Show(const Payload& data, Action showAction, Action onHide) {
    // The frame is built hidden, so this may come before `Awake`.
    FindPanels();
    const MissionType type = data.As<Ref<MissionTrigger>>()->missionType;
    if (!allMission.contains(type)) {
        UIManager::Instance->Pop(uiType); // Whatever was open stays so.
        return engine::Log::Error("No panel plays the task {} on this map", static_cast<int>(type));
    }
    if (isActive) UIManager::Instance->Pop(uiType); // It is on the stack already.
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    StartMission(data.As<Ref<MissionTrigger>>());
}

void UIMission::Hide() {
    // Cleared first, so that a panel which reports its end during `EndMission` doesn't make
    // `OnPanelEnded` go back a second time.
    isActive = false;
    if (curMission && curMission->Object().IsActive() && !curMission->IsClosing()) curMission->EndMission();
}

void UIMission::StartMission(Ref<MissionTrigger> mt) {
    // The new panel takes over before the old one ends, so `OnPanelEnded` judges the new one and
    // doesn't close the frame on a change of panels.
    const auto previous = std::exchange(curMission, allMission.at(mt->missionType));
    engine::Audio::Play("ui/open");
    curMission->StartMission();
    if (previous && previous != curMission) previous->EndMission();
}

void UIMission::OnClick(SceneObject& go) {
    if (go.Name() == "BtnClose") OnBack();
}

void UIMission::Awake() {
    FindPanels();
}

void UIMission::FindPanels() {
    // Guards against subscribing twice. While the map is empty, each call searches again.
    if (!allMission.empty()) return;
    for (const auto& panel : Object().GetAllInChildren<BaseMission>(engine::Search::IncludeInactive)) {
        allMission[panel->missionType] = panel;
        panel->ended.Add(this, &UIMission::OnPanelEnded);
    }
}

void UIMission::mHandMsg(MsgType msg, const Payload& body) {
    BaseUI::mHandMsg(msg, body);
    if (isActive && TakesPlayerAway(msg, body)) return OnBack();
    if (msg != MsgType::OnMissionStepComplete && msg != MsgType::MissionSuccess) return;
    // A message about another task leaves the open panel alone, and an empty body is never read.
    if (curMission && !body.IsEmpty() &&
        MsgFacade::Read<MsgType::OnMissionStepComplete, MsgType::MissionSuccess>(body) == curMission->missionType)
        OnBack();
}

void UIMission::OnPanelEnded() {
    if (isActive && !curMission->Object().IsActive()) OnBack();
}
