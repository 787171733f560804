/*
 * Keeps the actors of a match in one list and turns bus messages into changes of its state.
 * `Awake` publishes the instance and subscribes it; `Init` builds the tasks, doors and rooms and
 * has to run before the start message, because `StartGame` draws from those records. Actors enter
 * through `Spawn`, and the searches and resets below walk the list in that order.
 */
#include "match/controller/GameController.h"

#include <algorithm>

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/kill/Deadbody.h"
#include "match/pets/Pet.h"
#include "match/player/PlayerController.h"
#include "net/battle/SyncablePlayer.h"

using namespace engine;

namespace {

// Sight and range come from values stored on the actor, not measured here. The limit is inclusive:
// with `distance` 2, an actor at exactly 2 still counts.
bool IsTargetWithin(const Actor& actor, float distance) {
    return !actor.hasLocalControl && !actor.isDead && actor.inPlayerView && actor.disToPlayer <= distance &&
           actor.Object().IsActive() && !actor.ActorData.EatActor && actor.curliveState != ActorLiveState::Fail;
}

} // namespace

void GameController::Awake() {
    Instance = this;
    MsgFacade::Register(this);
}

void GameController::OnDestroy() {
    // Pairs with the registration in `Awake`, so that the bus keeps no pointer to a destroyed
    // controller.
    MsgFacade::DeRegister(this);
    XGlobal::isMaster = false;
    // A match that is left during a meeting or a phase must not hand them on to the next.
    XGlobal::timeLine = TimeLine::None;
    if (XGlobal::Instance) XGlobal::Instance->isVoting = false;
}

void GameController::Init() {
    MissionCompletedCount = 0;
    InitMission();
    InitDoors();
    InitRoom();
    // Set last, so `HasMap` turns true only when tasks, doors and rooms are all in place.
    hasMap_ = true;
}

void GameController::Update() {
    // A clock stops at or just below zero: 0.01 left and a frame of 0.02 s end at -0.01, and later
    // frames leave it there. The initial -1 is never counted down.
    if (autoStartGameTime > 0) autoStartGameTime -= Time::Delta();
    if (FixLightsCoolingTime > 0) FixLightsCoolingTime -= Time::Delta();
}

void GameController::CorrectAutoStartGameLeftTime(float value) {
    // Stored before the message goes out, so that a listener reads the new time.
    autoStartGameTime = value;
    MsgFacade::SendMsg(MsgType::CorrectAutoStartGameTime);
}

void GameController::HandMsg(MsgType msg, const Payload&) {
    if (msg == MsgType::MissionSuccess) HandleMissionSuccess();
    if (msg == MsgType::StartGame) StartGame();
    if (msg == MsgType::JoinRoom) {
        XGlobal::SetGameState(GameState::Wait);
        AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableInRoomAD);
    }
}

// The refresh goes out last, when the tasks are drawn and the state is already `InGame`. Modes
// other than `Classic` draw no tasks.
void GameController::StartGame() {
    UIManager::Instance->ShowUI(UiType::Screen, "StartUI");
    if (XGlobal::gameMode == GameMode::Classic) GenerateMisson();
    Actor::Local()->StarBattle();
    XGlobal::SetGameState(GameState::InGame);
    MsgFacade::SendMsg(MsgType::RefreshPlayerTargetExplain);
}

Ref<Actor> GameController::Spawn(bool isMe, ActorType type, int color) {
    const auto actor = Instantiate(BuildActor, isMe);
    if (isMe) actor->Object().Add<PlayerController>();
    actor->Init(type, color, isMe);
    // Appended after `Init`, so a search does not meet an actor without its type and colour. To
    // stand first in the list, the local player must be spawned first.
    allActors.push_back(actor);
    return actor;
}

Ref<Actor> GameController::CheckExistOccupation(EnumType::OccupationType occupationType) const {
    const auto found = std::ranges::find(allActors, occupationType, &Actor::OccupationType);
    return found == allActors.end() ? nullptr : *found;
}

Ref<Actor> GameController::GetActorInViewByDistance(float distance) const {
    Ref<Actor> nearest;
    float nearestDistance = 0;
    for (const Ref<Actor>& actor : allActors) {
        if (!IsTargetWithin(*actor, distance)) continue;
        const float now = actor->DistanceTo(*Actor::Local());
        // The test of `nearest` lets the first candidate in, since `nearestDistance` starts at 0.
        // Distances 3, 2, 2 pick the third actor: a tie goes to the later one.
        if (nearest && now > nearestDistance) continue;
        nearest = actor;
        nearestDistance = now;
    }
    return nearest;
}

Ref<Deadbody> GameController::GetDeadBodyInViewByDistance(float distance) const {
    for (const Ref<Actor>& actor : allActors) {
        if (actor->hasLocalControl || !actor->isDead || !actor->deadbody) continue;
        if (actor->deadbody->inPlayerView && actor->deadbody->disToPlayer <= distance) return actor->deadbody;
    }
    return nullptr;
}

void GameController::ClearActorsVoteId() {
    for (const Ref<Actor>& actor : allActors) actor->voteId = 0;
}

void GameController::ClearActorsReporter() {
    for (const Ref<Actor>& actor : allActors) actor->isReporter = false;
}

void GameController::SyncActorEquip(int color, Ref<SyncablePlayer> sync, bool hasControl, int skinIdx, int hatIdx,
                                    int petIdx) {
    Actor& actor = *sync->actor;
    // Read before `UpdateView`, which is given the new index; the pet is set up again only when
    // the index really changed.
    const int petBefore = actor.petIdx;
    actor.UpdateView(color, hasControl, skinIdx, hatIdx, petIdx);
    if (actor.petIdx != petBefore && actor.petData) actor.petData->Init();
}

void GameController::SyncActorChange(int changeIdx, Ref<SyncablePlayer> syncable) {
    const auto disguises = XGlobal::Instance->allChangeDatas().GetCurrDmmChangeData();
    // Of 4 entries, 0 to 3 pass, while -1 and 4 are logged and change nothing.
    if (changeIdx < 0 || changeIdx >= std::ssize(disguises)) return Log::Warning("Unknown disguise {}", changeIdx);
    Actor& actor = *syncable->actor;
    if (actor.isFail) return;
    actor.SetState(ActorState::Morph);
    actor.view->SetMorph(disguises[changeIdx].sprite);
}
