/*
 * Moves the local player, decides how far it sees, and handles its death. Awake collects the
 * parts, and Init creates the view light, which UpdateViewType and the sight tests need.
 * FixedUpdate turns the joystick into velocity for either the actor or the free body, and Update
 * refreshes the targets. Dead and Fail read the live state through UpdateViewType, so that state
 * has to be changed before they are called.
 */
#include "match/player/PlayerController.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Joystick.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/kill/KillAnimation.h"
#include "match/light/LightLayout.h"
#include "match/light/LightSource.h"
#include "match/light/ShadowController.h"
#include "match/map/MapManager.h"
#include "match/world/EmergencyReportTrigger.h"

using namespace engine;

namespace {

// Sizes of the view light.
constexpr int kWideView = 20;
constexpr int kCrewView = 13;
constexpr int kBlindfoldedView = 3;
/// This close, a thing is seen even through a wall.
constexpr float kTouchingDistance = 0.2f;

// Checked against CurAssassinate when a vote ends.
constexpr int kGuessesEach = 2;
constexpr int kCutSceneKinds = 3;

/// Nothing collides with the free body, so the edge of the map must stop it.
Vec2 KeptOnTheMap(Vec2 position, Vec2 velocity) {
    // The position as a share of the map: from 0 to 1 on each axis while inside.
    const Vec2 share = MapManager::instance->GetMapPoint(position);
    for (const int axis : {0, 1}) {
        // Only movement further outwards is stopped, so a body past the edge can still come back.
        // At a share of 1.01 across, (3, 2) becomes (0, 2), while (-3, 2) is kept.
        if (velocity[axis] < 0 ? share[axis] < 0 : share[axis] > 1) velocity[axis] = 0;
    }
    return velocity;
}

} // namespace

// Leaves Instance alone, and also the bodies, shadow and joystick unset; methods that use those
// are for the local player's controller only.
void RemoteController::Awake() {
    actor = Object().Get<Actor>();
}

void PlayerController::Awake() {
    Instance = this;
    actor = Object().Get<Actor>();
    rigid = Object().Get<Body>();
    // The actor needs a child of this name with a Body, or the lookup fails here.
    defaultRigid = Object().FindChild("defaultMaterial")->Get<Body>();
    shadow = Scenes::FindOfType<ShadowController>();
    // The joystick may still be hidden at this point, so inactive objects are searched too.
    joystick_ = Scenes::FindOfType<Joystick>(Search::IncludeInactive);
}

// Each call creates a light and registers it with the shadows. UpdateViewType comes after that,
// since it writes the light's size.
void PlayerController::Init() {
    CameraControl::Instance->SetTarget(actor);
    Audio::SetListener(Object());
    viewLight = Instantiate(BuildViewLight, actor->lishtContent);
    viewLight->size = kWideView;
    shadow->lights.push_back(viewLight);
    UpdateViewType();
    IsAssassinate = false;
    CurAssassinate = 0;
}

void PlayerController::Update() {
    // The search ends with the normal live state, so Dead has to clear the last targets itself.
    if (actor->curliveState == ActorLiveState::Normal) UpdateTargets();
    if (XGlobal::gameMode != GameMode::Rariredo) return;
    SkillSwitch();
    NameController();
}

void PlayerController::FixedUpdate() {
    // Before the velocities are touched: in a vent, SwitchVent's tween does the moving.
    if (actor->curState == ActorState::InVent) return;
    // Both bodies are stopped at each step and set moving again below, so the actor halts at once
    // when the stick is released or canMove is withdrawn.
    rigid->SetVelocity({});
    defaultRigid->SetVelocity({});
    if (!canMove) return;
    // A swallowed actor is carried along at the position of the one that swallowed it, and the
    // joystick is ignored.
    if (const auto zavodar = actor->ActorData.EatActor) {
        actor->SetState(ActorState::Idle);
        return Object().SetPosition(zavodar->Position());
    }

    const Vec2 axes = joystick_ ? joystick_->Axes() : Vec2{};
    const bool awaitsTheHunt = XGlobal::timeLine == TimeLine::Hide && actor->type == ActorType::Searcher;
    // A locked actor, or a searcher waiting for the hiding phase to end, stands still while the
    // joystick moves the free body.
    if (!actor->lockState && !awaitsTheHunt) return Steer(axes);
    defaultRigid->SetVelocity(KeptOnTheMap(defaultRigid->Object().Position(), axes * moveSpeed));
}

void PlayerController::Steer(Vec2 axes) {
    actor->isMoveing = axes != Vec2{};
    actor->SetState(actor->isMoveing ? ActorState::Move : ActorState::Idle);
    if (!actor->isMoveing) return;

    // Moving straight up or down keeps the last facing.
    if (axes.x != 0) UpdateFacing(axes.x > 0);
    rigid->SetVelocity(axes * moveSpeed * actor->multiplySpeed);
    // A sprint lasts for one step unless it is set again; other multipliers stay. The exact
    // comparison holds only for a value assigned from the constant itself.
    if (actor->multiplySpeed == Actor::sprintSpeed) actor->multiplySpeed = 1;
}

void PlayerController::UpdateFacing(bool facingRight) {
    actor->UpdateFacing(facingRight);
}

void PlayerController::UpdateViewType() {
    const bool lives = actor->curliveState == ActorLiveState::Normal;
    // The fraction is cut off: at a factor of 0.5 the crew's 13 becomes 6.
    const auto dimmed = [](float size) {
        return static_cast<int>(GameController::Instance->VIEW_DISTANCE_FACTOR * size);
    };
    const auto seeEverything = [&] {
        viewLight->size = kWideView;
        // Nothing in this method turns the shadows on again.
        shadow->Enable = false;
    };

    if (XGlobal::gameMode == GameMode::Classic) {
        if (!lives) return seeEverything();
        // A Killer keeps the full view during a blackout.
        viewLight->size = actor->type == ActorType::Killer ? kWideView : dimmed(kCrewView);
    } else if (XGlobal::timeLine == TimeLine::Seek) {
        if (lives) viewLight->size = dimmed(kWideView);
        // A live state that is neither Normal nor Fail leaves the light as it was.
        if (actor->curliveState == ActorLiveState::Fail) seeEverything();
    } else if (XGlobal::timeLine == TimeLine::KillTime) {
        // No blackout dims the final moments, but one that began before them must still lift.
        viewLight->size = std::max(viewLight->size, dimmed(kWideView));
    } else if (XGlobal::timeLine == TimeLine::Hide && actor->type == ActorType::Searcher) {
        viewLight->size = kBlindfoldedView;
    }
}

float PlayerController::GetViewDistance() const {
    return static_cast<float>(viewLight->size) * GameController::Instance->VIEW_DISTANCE_FACTOR;
}

bool PlayerController::Sees(Vec2 ground, float distance) const {
    // The cheap distance tests come first, so the line is cast only for things in range but not
    // within touch.
    return distance <= GetViewDistance() && (distance <= kTouchingDistance || !IsBehindWall(ground));
}

bool PlayerController::IsInShadow(Vec2 ground) const {
    // With shadows switched off nothing counts as hidden, whereas Sees goes on testing for walls.
    return shadow->DrawsShadows() && IsBehindWall(ground);
}

// Along the ground, which is how the view light falls.
bool PlayerController::IsBehindWall(Vec2 ground) const {
    return static_cast<bool>(Physics::Linecast(ground, actor->Feet(), Physics::MaskOf(MatchLayer::kTerrain)));
}

void PlayerController::ResetPos() {
    Tween::KillAll(Object()); // A leap at a victim, or a ride through the vents, would carry the actor off again.
    // Also ends a stay in a vent, so that FixedUpdate steers the actor again.
    actor->SetState(ActorState::Idle);
    actor->PlaceAt(GameController::Instance->spawnPoint_Meet);
}

void PlayerController::ClearVoteEnd() {
    // The count is not reset here. After one guess the flag is cleared for the next meeting; after
    // two it stays as it is.
    if (CurAssassinate < kGuessesEach) IsAssassinate = false;
    actor->ActorData.ClearVoteEnd();
    if (actor->OccupationType != EnumType::OccupationType::Dove) return;
    for (const Ref<Actor>& other : GameController::Instance->allActors) other->ClearDoveKillUI();
}

void PlayerController::Dead(Ref<Actor> killer) {
    if (actor->curState == ActorState::InVent) SwitchVentState(); // The kill was on its way when it dived in.
    UpdateViewType();
    if (const auto button = GameController::Instance->emergencyReportTrigger) button->SetEnable(false);
    // Targets are no longer looked for, so the last ones would stay.
    SetTargetActor(nullptr);
    SetTargetDeadbody(nullptr);
    MsgFacade::SendMsg(MsgType::PlayerDie);
    PlayCutScene(killer);
    CameraControl::Instance->Die();
    AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableDieAD);
}

void PlayerController::Fail(Ref<Actor> killer) {
    CameraControl::Instance->SetTarget(actor);
    UpdateViewType();
    PlayCutScene(killer);
    AdRequests::ShowAD(ConfigDyncmicClient::ins.EnableDmmDieAd);
}

void PlayerController::PlayCutScene(const Ref<Actor>& killer) {
    // Behind the map or a task the player would find out much later, and only by a refusal, that it has died.
    for (const char* screen : {"Map", "Mission", "Monitoring", "Option", "Teaching"}) {
        UIManager::Instance->HideUI(UiType::Screen, screen);
    }
    // Without a killer the screens are still closed, but no animation plays.
    if (killer) KillAnimation::instance->PlayKillAnimation(killer, actor, Random().Range(0, kCutSceneKinds));
}
