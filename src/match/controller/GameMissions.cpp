/*
 * Builds the task records of a map, switches them on and closes them again. `InitMission` ties
 * each panel to its triggers through one shared record, `GenerateMisson` draws from those records,
 * and `MissionSuccess` decides whether a finished task concerns this client. An emergency also
 * changes the view, the reactor's animation and the cool-downs: `ActivateMission` begins that and
 * `EndEmergency` undoes it.
 */
#include <algorithm>
#include <set>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/FirstWhere.h"
#include "app/player/PlayerDataManager.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "protocol/MatchRules.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/framework/MissionTrigger.h"

using namespace engine;

namespace {

// Share of the view distance that players other than killers keep during an emergency.
constexpr float kEmergencyViewFactor = 0.3f;
// Handed to a killer on top of the drawn tasks, outside the limit of `MaxMissionCount`.
constexpr MissionType kSabotageTasks[] = {MissionType::SabotageTask1, MissionType::SabotageTask2,
                                          MissionType::SabotageTask3, MissionType::SabotageTask4};

/// A task weighs as often as it stands in `missions`. Rejected draws count too, so every client stays in step.
std::vector<MissionType> DrawTasks(const std::vector<std::shared_ptr<MissionCell>>& missions) {
    // A set, because a record stands in `missions` once per trigger while its task may be drawn
    // only once.
    std::set<MissionType> undrawn;
    for (const auto& cell : missions) {
        if (XGlobal::Instance->GetMissionData(cell->type).BigType == MissionBigType::Normal) undrawn.insert(cell->type);
    }
    // Has to precede the first draw, or clients would begin at different points of the sequence.
    ServerGameConfig::ins.setRandomSeed(0);
    std::vector<MissionType> tasks;
    // The second condition ends the loop on a small map: 4 normal tasks and a limit of 6 give 4.
    // It also keeps `Range` from being asked about an empty list.
    while (std::ssize(tasks) < XGlobal::MaxMissionCount && !undrawn.empty()) {
        // Of 5 entries, a task with two triggers holds 2 and is hit with a chance of 2 in 5. A
        // type that is not normal, or is already drawn, fails the `erase` and costs one more draw.
        const MissionType type = missions[Random().Range(0, static_cast<int>(missions.size()))]->type;
        if (undrawn.erase(type)) tasks.push_back(type);
    }
    return tasks;
}

} // namespace

void GameController::InitMission() {
    allMissionTriggers = Scenes::FindAllOfType<MissionTrigger>();
    missions.clear();
    // Closed panels are inactive, so the search must include them.
    for (const auto& panel : UIManager::Instance->Object().GetAllInChildren<BaseMission>(Search::IncludeInactive)) {
        const auto cell = std::make_shared<MissionCell>();
        cell->type = panel->missionType;
        cell->mission = panel;
        // The panel gets its new record before any trigger is attached to it.
        panel->Reset(cell);
        for (const auto& trigger : allMissionTriggers) {
            if (trigger->missionType != cell->type) continue;
            trigger->SetEnable(false);
            cell->missionTriggers.push_back(trigger);
            // The same pointer goes in once per trigger, so a change to the record shows in every
            // entry. A panel without triggers leaves none, and `GetMissionCell` then finds nothing
            // for its type.
            missions.push_back(cell);
        }
    }
}

void GameController::GenerateMisson() {
    for (const MissionType type : DrawTasks(missions)) ActivateMission(type);
    if (!Actor::LocalIs(ActorType::Killer)) return;
    for (const MissionType type : kSabotageTasks) ActivateMission(type);
}

std::shared_ptr<MissionCell> GameController::GetMissionCell(MissionType type) const {
    return FirstWhere(missions, [=](const MissionCell& cell) { return cell.type == type; });
}

// A record with three triggers appears three times in the result; a caller that counts tasks must
// allow for that.
std::vector<std::shared_ptr<MissionCell>> GameController::GetActiveMissions() const {
    std::vector<std::shared_ptr<MissionCell>> active;
    std::ranges::copy_if(missions, std::back_inserter(active), &MissionCell::enable);
    return active;
}

void GameController::ActivateMission(MissionType type) {
    const auto cell = GetMissionCell(type);
    if (!cell) return Log::Error("cant find misson {}", static_cast<int>(type));
    cell->ActiveMission();
    if (IsEmergency(type)) {
        ReactorAnimator(type, true);
        // Set before the message below, so that a listener finds the running emergency here.
        emergencyMission = cell;
        if (!Actor::LocalIs(ActorType::Killer)) SetViewFactor(kEmergencyViewFactor);
    }
    MsgFacade::SendMsg(MsgType::ActiveMission, type);
}

void GameController::MissionSuccess(int64_t syncId, int missionId) {
    const auto type = static_cast<MissionType>(missionId);
    const bool isMine = syncId == PlayerDataManager::ins->roleData.AccountID;
    // An emergency ends for everybody, and a sabotage task finished by one killer is finished for
    // all killers. Another player's normal task stops at the next line and leaves the local record
    // of the same type open.
    const bool isShared = IsEmergency(type) || (IsSabotageTask(type) && Actor::LocalIs(ActorType::Killer));
    if (!isMine && !isShared) return;

    const auto cell = GetMissionCell(type);
    if (!cell) return Log::Warning("Unknown mission {} was finished", missionId);
    cell->MissionSuccess();
    if (IsEmergency(type)) EndEmergency(type);
}

void GameController::EndEmergency(MissionType type) {
    ReactorAnimator(type, false);
    // No new sabotage may start until the timer below raises the flag again. The lights' cool-down
    // is separate and runs down in `Update`.
    emergencyCoolDown = false;
    emergencyMission = nullptr;
    FixLightsCoolingTime = kLightsCooldown;
    // Done for killers too, whose factor the emergency had left alone.
    SetViewFactor(1);
    After(MatchRules::kSabotageCooldown, [this] { emergencyCoolDown = true; });
}

void GameController::SetViewFactor(float factor) {
    // Stored before the view is refreshed. Needs the `PlayerController` that `Spawn` adds to the
    // local player.
    VIEW_DISTANCE_FACTOR = factor;
    PlayerController::Instance->UpdateViewType();
}

void GameController::HandleMissionSuccess() {
    // The count rises on each call, since it is evaluated first. With a limit of 5, the fourth
    // success returns, the fifth goes on, and the sixth stops at the flag.
    if (++MissionCompletedCount < XGlobal::MaxMissionCount || allMissionCompleteADPushed) return;
    allMissionCompleteADPushed = true;
    AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableTaskDoneAD);
}

bool GameController::IsMissionComplete(MissionType type) const {
    const auto cell = GetMissionCell(type);
    return cell && cell->success;
}

// Reads the records rather than `emergencyMission`; one that is enabled but already solved does
// not count.
bool GameController::IsEmergencyMissionActive() const {
    return std::ranges::any_of(
        missions, [](const auto& cell) { return IsEmergency(cell->type) && cell->enable && !cell->success; });
}

void GameController::SyncMissionRemainTime(MissionType type, float remain) {
    if (IsEmergency(type)) MsgFacade::SendMsg(MsgType::SyncEmgencyMissionRemain, remain);
}

void GameController::SyncMission(MissionType type, int state) {
    if (const auto cell = GetMissionCell(type)) cell->Sync(state);
}

void GameController::CallRector(int curStep) {
    const auto reactor = GetMissionCell(MissionType::Reactor);
    if (!reactor) return Log::Warning("A hand scan on a map without a reactor");
    const bool pressed = curStep == 1;
    reactor->ActiveState(pressed);
    // Any step but 1 is a release. Two presses and one release leave 1; a release at 0 stays at 0.
    leftReactorNum = std::max(leftReactorNum + (pressed ? 1 : -1), 0);
}

void GameController::ReactorAnimator(MissionType type, bool isOn) {
    // Other types fall through here, so callers pass any emergency without checking. Each tagged
    // object must carry an `Animator`.
    if (type != MissionType::Reactor) return;
    for (const auto& reactor : Scenes::FindAllWithTag("Reactor")) reactor->Get<Animator>()->SetBool("on", isOn);
}
