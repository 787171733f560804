/*
 * Reports to the server when the local player presses or releases a reactor plate, and swaps the
 * two tips to match. OnInit notes which station was opened, and OnCilckDown picks its messages
 * from that and the map. held_ pairs each release with a press, so OnColckUp can also run when the
 * panel closes.
 */
#include "tasks/planet/repair/FixReactor.h"

#include "engine/audio/Audio.h"
#include "match/controller/GameController.h"
#include "match/map/MapManager.h"
#include "match/player/PlayerController.h"
#include "match/world/BaseTrigger.h"
#include "net/battle/BattleServer.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/framework/MissionTrigger.h"

using namespace engine;

namespace {

bool IsOnPlanet() {
    return MapManager::instance->currentMap->mapType == E_MapType::Planet;
}

bool StandsAtSecondStation() {
    const auto trigger = PlayerController::Instance ? PlayerController::Instance->curTrigger : nullptr;
    const auto station = trigger ? trigger->Object().Get<MissionTrigger>() : nullptr;
    return station && station->step == 1;
}

} // namespace

void FixReactor::OnInit() {
    pressPanel->Rest();
    pressPanel->onClickDown = {this, &FixReactor::OnCilckDown};
    pressPanel->onClickUp = {this, &FixReactor::OnColckUp};
    atSecondStation_ = StandsAtSecondStation();
    ShowHeld(false);
}

void FixReactor::MissionSuccess() {
    // The sound is for a player who is holding a plate at that moment.
    if (held_) Audio::Play("task/success");
    BaseMission::MissionSuccess();
}

void FixReactor::OnCilckDown() {
    ShowHeld(true);
    if (!BattleServer::ins) return;
    const bool opensSecond = IsOnPlanet() && !atSecondStation_;
    // At the planet's first station SendReactor goes out only while leftReactorNum is 0, and
    // SendReactor2 goes out either way; elsewhere just SendReactor does.
    if (!opensSecond || GameController::Instance->leftReactorNum == 0) BattleServer::ins->SendReactor(1);
    if (opensSecond) BattleServer::ins->SendReactor2(1);
}

void FixReactor::OnColckUp() {
    if (!held_) return;
    ShowHeld(false);
    if (!BattleServer::ins || !MapManager::instance) return;
    if (IsOnPlanet()) return BattleServer::ins->SendReactor2(0);
    BattleServer::ins->SendReactor(0);
}

void FixReactor::OnDisable() {
    // Closing the panel with the plate still down counts as letting go, except after success.
    if (missionCell && !missionCell->success) OnColckUp();
}

void FixReactor::ShowHeld(bool held) {
    held_ = held;
    pressTip->SetActive(!held);
    holdTip->SetActive(held);
}
