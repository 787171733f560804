/*
 * Moves an actor between its activities and between life, death and failure, with the animation,
 * sound, layers and messages of each change. `SetState` decides whether a change is allowed and
 * `EnterState` carries it out; `SetLiveState` does both for the life states. A kill comes in
 * through `Dead` and a catch through `Fail`. Both leave a body, the catch only while a game is
 * running.
 */
#include "app/global/XGlobal.h"
#include "core/bus/MsgFacade.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Drawable.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/kill/Deadbody.h"
#include "match/map/MapOrder.h"
#include "match/pets/Pet.h"
#include "match/player/PlayerController.h"
#include "match/roles/RoleLook.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

constexpr float kVentDiveSeconds = 0.375f;
constexpr float kVentExitSeconds = 0.1f;

} // namespace

// Only a failed actor gets out of `Morph`, and `force` does not override that. It merely lets the
// current state be entered again.
void Actor::SetState(ActorState state, bool force) {
    if (state == curState && !force) return;
    if (curState == ActorState::Morph && curliveState != ActorLiveState::Fail) return;

    if (curState == ActorState::InVent) {
        rigid->WakeUp();
        PassVentLid("Outvent", kVentExitSeconds, true);
    }
    // Sent before the assignment, so the message carries the state being left.
    if (hasLocalControl) MsgFacade::SendMsg(MsgType::OnPlayerStateChange, curState);
    curState = state;
    EnterState();
}

void Actor::EnterState() {
    const bool moves = curState == ActorState::Move;
    view->animator->SetBool("Move", moves);
    if (moves && !isDead && !isFail) {
        AudioSource->Play();
    } else {
        AudioSource->Stop();
    }

    if (curState == ActorState::InVent) {
        if (hasLocalControl) rigid->Sleep();
        // An animator trigger stays set until a transition uses it, so a left-over one would bring
        // the actor straight out of the vent.
        view->animator->ResetTrigger("Outvent");
        PassVentLid("Invent", kVentDiveSeconds, false);
    } else if (curState == ActorState::Morph) {
        // A disguise stands on the object's position, so that moves down to the feet.
        Object().SetPosition(Position() - Vec2(0, kFeetDrop));
        Object().SetLayer(MatchLayer::kMorphed);
        ShowPet(false);
        // Takes the feet's offset back to 0, to match the position lowered above.
        ApplyStance();
    }
}

void Actor::PassVentLid(const std::string& animation, float seconds, bool visibleAfter) {
    view->animator->SetTrigger(animation);
    if (hasLocalControl) Audio::Play("match/vent");
    // Without this, an actor that left 0.2 seconds after diving would be shown at 0.3 and hidden
    // again at 0.375 by the timer of the dive.
    ventTimer_.Cancel();
    ventTimer_ = After(seconds, [=, this] { SetVisible(visibleAfter); });
}

void Actor::SetLiveState(ActorLiveState liveState) {
    if (liveState == curliveState || curliveState == ActorLiveState::Fail) return;
    if (curliveState == ActorLiveState::Dead) view->animator->SetBool("Ghost", false);
    // Assigned before `EnterFail`, because `SetState` releases a disguised actor only once this
    // says `Fail`.
    curliveState = liveState;
    if (liveState == ActorLiveState::Dead) BecomeGhost();
    if (liveState == ActorLiveState::Fail && XGlobal::gameState == GameState::InGame) EnterFail();
}

void Actor::BecomeGhost() {
    view->animator->SetBool("Ghost", true);
    if (petData && petData->animator) petData->animator->SetInteger("Dead", 0);
    AudioSource->Stop();
}

void Actor::EnterFail() {
    isHideSkill = lockState = false;
    isFail = true;
    if (curState == ActorState::Morph) LeaveMorph();
    SetCurSkill(ActorSkill::None);
    SetLabel(recordName);
    // Not left to `SetCurSkill`, which returns at once when no skill was running and then colours
    // nothing.
    SetLabelColor(Color::White);
    LeaveBody();
    BecomeGhost();
    view->skinAnimator->Object().SetActive(false);
    view->scop->SetActive(false);
    Object().SetLayer(MatchLayer::kCaught);
    MsgFacade::SendMsg(MsgType::UpdateLiveState, this);
}

void Actor::LeaveMorph() {
    SetState(ActorState::Idle);
    view->SetMorph(nullptr);
    ShowPet(true);
    ApplyStance();
}

void Actor::LeaveBody() {
    deadbody = Instantiate(BuildDeadbody);
    deadbody->Init(this);
}

// Call it once per death, since each call leaves a body and can count a kill. `isDead` is set
// before `SetVisible`, which picks the ghost layer by it. A swallowed player is released first, so
// that name and figure show again.
void Actor::Dead(Ref<Actor> killer, bool isVote) {
    SetLiveState(ActorLiveState::Dead);
    isDead = true;
    ActorData.Killer = killer;
    for (SceneObject* figure : {&Object(), &nameTxt->Object()}) {
        figure->Get<SortingGroup>()->sortingLayer = SortingLayer::kPlayer;
    }
    if (ActorData.EatActor) SetZavodarKill(nullptr);

    LeaveBody();
    const bool leavesNoTrace = killer && killer->OccupationType == EnumType::OccupationType::Killer;
    // Hides the body only where the local player is an astronaut.
    if (leavesNoTrace && LocalIs(ActorType::Astronaut)) deadbody->SetBodyVisible(false);
    if (isVote) deadbody->ReportOver();

    if (hasLocalControl) {
        MsgFacade::SendMsg(MsgType::RefreshPlayerTargetExplain);
        PlayerController::Instance->Dead(killer);
    }
    SetVisible(true);
    view->skinAnimator->Object().SetActive(false);
    // A death without a killer raises nobody's count.
    if (!killer) return;
    ++killer->ActorData.Kills;
    if (killer->hasLocalControl) Audio::Play("match/kill");
}

void Actor::Fail(Ref<Actor> killer) {
    SetLiveState(ActorLiveState::Fail);
    if (hasLocalControl && type != ActorType::Searcher) PlayerController::Instance->Fail(std::move(killer));
}

void Actor::KillComplete(const Actor& target) {
    // Only a local killer is moved here; for the others just the animation plays.
    if (hasLocalControl) Object().SetPosition(target.Position());
    view->animator->SetTrigger("Kill");
}

void Actor::SetZavodarKill(Ref<Actor> EatActor) {
    nameTxt->Object().SetActive(!EatActor);
    view->SetVisible(!EatActor);
    if (EatActor) AudioSource->Stop();
    // Moved last, because the checks above still need the parameter. An empty one undoes the
    // swallowing.
    ActorData.EatActor = std::move(EatActor);
}

void Actor::CheckZavodarKillDead() {
    if (!ActorData.EatActor) return;
    BattleServer::ins->SendKill(EnumType::KillType::ZavodarKill, AccountId());
    // Cleared at once, so that a second check sends no second kill.
    SetZavodarKill(nullptr);
}

// `recordName` and the actor's own look indices stay untouched, so the real name and clothes can
// be restored from them.
void Actor::SetThiefSkill(const Actor& ThiefActor) {
    SetLabel(ThiefActor.playerName);
    SetLabelColor(LocalIs(ActorType::Killer) ? RoleLook::kDuckName : Color::White);
    Wear(ThiefActor.Look());
    if (petData) petData->ShowIfDressed();
}

void Actor::ShowKillsUI() {
    ActorData.IsDetective = view->SetShowKill(OccupationType, ActorData.Kills);
}

void Actor::ShowDoveKillUI() {
    ActorData.IsDove = true;
    view->SetDoveKill();
}

// Clears the view's tips, while `IsDetective` keeps its value.
void Actor::ClearDoveKillUI() {
    ActorData.IsDove = false;
    view->ClearKillTips();
}
