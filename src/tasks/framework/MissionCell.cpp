/*
 * Keeps the stations of a task, its panel and its arrow in line with the local player's progress.
 * `ActiveMission` opens the first step, `ActiveNext` moves on by one, and `MissionSuccess`
 * switches everything off. Steps are offered through `OfferStep`, which sets the stations and then
 * points the arrow, if there is one.
 */
#include "tasks/framework/MissionCell.h"

#include "match/actor/Actor.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionTrigger.h"

void MissionCell::ActiveMission() {
    enable = true;
    isEmergency = IsEmergency(type);
    if (isEmergency) {
        success = false;
        curStep = 0;
    }
    mission->ActiveMission();

    // An arrow from an earlier run goes back first. `OfferStep` then has none to aim, so the new
    // arrow is aimed separately below.
    DropArrow();
    OfferStep(0);
    sync = mission->Object().Get<ISyncableMission>();
    if (const auto player = Actor::Local()) SetTarget(player->type);
    if (ArrowController::Instance) arrow = ArrowController::Instance->GetArrow();
    AimArrow(*GetCurMissionTrigger());
}

bool MissionCell::ActiveNext() {
    // With steps 0 and 1, the first call offers step 1 and returns true. The second raises
    // `curStep` to 2, which switches both stations off and returns false; further calls change
    // nothing.
    return curStep < StepCount() && OfferStep(++curStep);
}

void MissionCell::ActiveState(bool active) {
    OfferStep(active ? 1 : 0);
}

void MissionCell::MissionSuccess() {
    success = true;
    mission->MissionSuccess();
    for (const auto& station : missionTriggers) station->SetEnable(false);
    DropArrow();
    if (GameController::Instance) GameController::Instance->leftReactorNum = 0;
}

Ref<MissionTrigger> MissionCell::GetCurMissionTrigger() const {
    const auto found = std::ranges::find(missionTriggers, curStep, [](const auto& station) { return station->step; });
    // There must be at least one station, or `at` throws.
    return found == missionTriggers.end() ? missionTriggers.at(0) : *found;
}

void MissionCell::SetTarget(ActorType target) {
    for (const auto& station : missionTriggers) station->tartgetType = target;
}

void MissionCell::Sync(int state) {
    if (!sync) sync = mission->Object().Get<ISyncableMission>();
    if (sync) sync->Sync(state);
}

bool MissionCell::OfferStep(int step) {
    bool offered = false;
    for (const auto& station : missionTriggers) {
        station->SetEnable(station->step == step);
        if (station->step != step) continue;
        AimArrow(*station);
        offered = true;
    }
    return offered;
}

void MissionCell::AimArrow(const MissionTrigger& station) {
    if (arrow) arrow->Init(station.Object().Position(), isEmergency, CameraControl::Instance->cam);
}

void MissionCell::DropArrow() {
    // The member is emptied as the arrow is handed back, so a second call does nothing.
    if (arrow) ArrowController::Instance->DestroyArrow(std::exchange(arrow, nullptr));
}
