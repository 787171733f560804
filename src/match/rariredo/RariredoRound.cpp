/*
 * Holds the rules of a round as functions without state of their own: phase, mode and result live
 * in XGlobal, the players in GameController, and HP and side counts come from the caller. An end
 * time from StartClock goes through SecondsLeft to become the seconds that Advance judges.
 */
#include "match/rariredo/RariredoRound.h"

#include <algorithm>

#include "app/global/XGlobal.h"
#include "core/time/TimeManager.h"
#include "engine/physics/Body.h"
#include "match/actor/Actor.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/light/ShadowController.h"
#include "match/player/PlayerController.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

float RariredoRound::StartClock(TimeLine phase) {
    PlayerController::Instance->UpdateViewType();
    return TimeManager::GetServerTime() + (phase == TimeLine::Hide ? MatchRules::kHideTime : MatchRules::kSeekTime);
}

int RariredoRound::SecondsLeft(float expireTime) {
    return static_cast<int>(expireTime - TimeManager::GetServerTime());
}

bool RariredoRound::Advance(int secondsLeft) {
    const TimeLine phase = XGlobal::timeLine;
    // Seek gives way to KillTime while kKillTime seconds are still left, and the same clock runs
    // on to 0. As seconds are truncated, 0.8 s left already counts as 0.
    if (secondsLeft > (phase == TimeLine::Seek ? static_cast<int>(MatchRules::kKillTime) : 0)) return false;
    XGlobal::AlterTimeLine(phase);
    return phase == TimeLine::KillTime;
}

bool RariredoRound::Ended() {
    return XGlobal::Instance->gameResult >= 0;
}

bool RariredoRound::IsHuntOn() {
    return XGlobal::timeLine == TimeLine::Seek || XGlobal::timeLine == TimeLine::KillTime;
}

int RariredoRound::CountSide(ActorType side) {
    const auto& actors = GameController::Instance->allActors;
    return static_cast<int>(std::ranges::count_if(actors, [=](const auto& actor) { return actor->type == side; }));
}

bool RariredoRound::CountOut(const Actor& actor, int& disguiserNum, int& searcherNum) {
    if (XGlobal::gameMode != GameMode::Rariredo || XGlobal::gameState != GameState::InGame) return false;
    if (actor.type == ActorType::Searcher) --searcherNum;
    if (actor.type == ActorType::Disguiser) --disguiserNum;
    return true;
}

bool RariredoRound::MissCosts(int HPNum) {
    // A miss in KillTime is free, and asking for HP above 0 keeps LoseHalfALife from going below
    // it.
    return XGlobal::timeLine != TimeLine::KillTime && HPNum > 0;
}

void RariredoRound::LoseHalfALife(int& HPNum) {
    // Only the step from 1 to 0 reports the kill; from 0 the count would go to -1 and send
    // nothing.
    if (--HPNum == 0) BattleServer::ins->SendKill(EnumType::KillType::Normal, Actor::Local()->AccountId());
}

void RariredoRound::Lock(bool locked) {
    PlayerController& player = *PlayerController::Instance;
    player.actor->lockState = locked;
    if (!locked) {
        player.shadow->Enable = true;
        return CameraControl::Instance->SetTarget(player.actor);
    }

    // Locked in mid-stride, it would go on waddling and could pay for a sprint.
    player.actor->isMoveing = false;
    player.actor->SetState(ActorState::Idle);
    // Puts the free eye where the player stands, so that the camera starts from there.
    player.defaultRigid->Object().SetPosition(player.GetPos());
    if (!GameController::Instance->NO_ELECTRIC) player.shadow->Enable = false;
    CameraControl::Instance->SetTarget(Ref<SceneObject>(player.defaultRigid->Object()));
}
