/*
 * Keeps the breakers, the blackout flag and the local player's view in step with the mission. A
 * press goes to the server, and a breaker changes its look when Sync hands it its bit.
 * ActiveMission starts the blackout and MissionSuccess lifts it; in Rariredo a timer also calls
 * MissionComplete.
 */
#include "tasks/planet/repair/FixElec.h"

#include "app/global/XGlobal.h"
#include "core/kit/Palette.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr float kSwitchCoolDown = 2;
constexpr float kClassicViewFactor = 0.3f;
constexpr float kRariredoViewFactor = 0.2f;

void SetViewFactor(float viewFactor) {
    GameController::Instance->VIEW_DISTANCE_FACTOR = viewFactor;
    PlayerController::Instance->UpdateViewType();
}

} // namespace

void ElecSwitch::OnClick() {
    if (coolDowmTimer > 0) return;
    coolDowmTimer = kSwitchCoolDown;
    Audio::Play(isOn ? "task/switch_off" : "task/switch_on");
    if (BattleServer::ins) BattleServer::ins->SendElectric(idx, isOn);
}

void ElecSwitch::SetState(bool on) {
    isOn = on;
    light->SetColor(on ? Palette::Leaf : Palette::Ink);
    Object().SetLocalAngle(on ? 0 : 180);
}

void ElecSwitch::Update() {
    coolDowmTimer = std::max(0.0f, coolDowmTimer - Time::Delta());
}

void FixElec::OnInit() {
    Sync(curState);
}

void FixElec::MissionSuccess() {
    // A repair made before the time is up must drop the pending call, or MissionComplete would run
    // again later.
    CancelCall(&FixElec::EndTimedBlackout);
    Audio::Play("task/success");
    BaseMission::MissionSuccess();
    if (!GameController::Instance) return;
    GameController::Instance->NO_ELECTRIC = false;
    SetViewFactor(1);
}

void FixElec::ActiveMission() {
    const bool rariredo = XGlobal::gameMode == GameMode::Rariredo;
    if (GameController::Instance) {
        GameController::Instance->NO_ELECTRIC = true; // On every client, a duck's or a seeker's too.
        if (Actor::LocalIs(ActorType::Astronaut) || Actor::LocalIs(ActorType::Disguiser))
            SetViewFactor(rariredo ? kRariredoViewFactor : kClassicViewFactor);
    }
    // Other modes set no timer here and stay dark until MissionSuccess runs.
    if (!rariredo) return;
    StartMission(); // Unseen: the mission screen stays shut.
    After(MatchRules::kBlackoutTime, &FixElec::EndTimedBlackout);
}

void FixElec::Sync(int data) {
    curState = data;
    // The shift binds before the mask: data 5 is binary 101, so switches 0 and 2 are on and 1 is
    // off.
    for (const auto& each : switchs) each->SetState((data >> each->idx & 1) != 0);
}

void FixElec::EndTimedBlackout() {
    MissionComplete();
}
