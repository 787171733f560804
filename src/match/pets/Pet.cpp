/*
 * Makes a pet walk behind its owner. BuildPet puts the parts together and sets the account, Start
 * finds the owner by it, and Init dresses the figure. From then on LateUpdate moves the pet, sorts
 * it by depth and fades it out where the player could not see it. Start has to run after BuildPet
 * has set actorId, and with the owner already in allActors.
 */
#include "match/pets/Pet.h"

#include "app/global/XGlobal.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/controller/GameController.h"
#include "match/figure/FigureLayout.h"
#include "match/figure/PetFigure.h"
#include "match/map/MapOrder.h"
#include "match/player/PlayerController.h"

using namespace engine;

namespace {

/// Its place is this far behind its owner.
constexpr float kHeel = 0.4f;
/// It turns about only once it is this far behind.
constexpr float kTurnsBeyond = 0.38f;
// The band in which it stands still lies around kHeel. Nearer than 0.39 it walks too, since it has
// to back away to its place.
constexpr float kRestsFrom = 0.39f;
constexpr float kRestsTo = 0.42f;
/// At its place it overlaps its owner's tail, so it sorts as if it stood a little further south.
constexpr float kStepForward = 0.02f;
constexpr float kFeetRadius = 0.15f;

} // namespace

// If no actor has the account, `actor` stays null, and the pet neither dresses nor follows.
void Pet::Start() {
    for (const auto& candidate : GameController::Instance->allActors) {
        if (candidate && candidate->AccountId() == actorId) actor = candidate;
    }
    if (actor) Object().SetPosition(actor->Position());
    Init();
}

void Pet::Init() {
    if (!actor) return;
    const XGlobal& tables = *XGlobal::Instance;
    // An index missing from the table is reset on the actor itself, so later readers see 0 as
    // well. Even 0 may have no record, hence the null check below.
    if (!tables.GetEquip_Pet(actor->petIdx)) actor->petIdx = 0;
    const auto record = tables.GetEquip_Pet(actor->petIdx);
    DressPetFigure(*petRender, record.get(), actor->colorIdx, !actor->hasLocalControl);
    collider->SetTrigger(record && record->name == "Default");
    ShowIfDressed();
}

void Pet::ShowIfDressed() {
    // Read before the change. A pet that was hidden is put at its owner, so that it does not glide
    // in from where it vanished.
    const bool wasShown = Object().IsActive();
    Object().SetActive(petRender->GetSprite() != nullptr);
    if (actor && !wasShown) Object().SetPosition(actor->Position());
}

void Pet::LateUpdate() {
    // With a dead or failed owner it stays where it is, but is still sorted and faded.
    if (actor && !actor->isDead && !actor->isFail) Follow();
    const Vec2 ground = Object().Position() + Vec2(0, kFigureGround);
    Object().SetZ(DepthAt(ground.y - kStepForward));

    // Behind an owner who backs onto a thin wall, it would stick out on the far side.
    const auto viewer = PlayerController::Instance;
    // Both must be hidden: a pet whose owner can be seen stays visible, and so does one that is
    // itself in view. Alpha is used because ShowIfDressed reads the active state.
    const bool unseen = actor && viewer && viewer->IsInShadow(actor->Feet()) && viewer->IsInShadow(ground);
    petRender->SetAlpha(unseen ? 0 : 1);
}

void Pet::Follow() {
    const Vec2 owner = actor->Position();
    const Vec2 selfPos = Object().Position();
    const float facing = actor->faceRight ? 1 : -1;
    // With the owner at x = 5 and the pet at 4.7, an owner turning left gives (5 - 4.7) * -1 =
    // -0.3, so the pet goes on looking right until it has passed 5.38. The limit lies below kHeel,
    // or it would never turn when the owner stands still.
    if ((owner.x - selfPos.x) * facing > kTurnsBeyond) Object().SetLocalScale({facing, 1});

    const float distance = glm::distance(selfPos, owner);
    animator->SetBool("Move", distance <= kRestsFrom || distance >= kRestsTo);
    const Vec2 targetPos{owner.x - facing * kHeel, owner.y};
    // Covers a share of the remaining way: at speed 4 and a frame of 0.02 s, 8 percent. It slows
    // down near its place and never quite reaches it, which is why the resting band has a width.
    Object().SetPosition(Lerp(selfPos, targetPos, lerpSpeed * Time::Delta()));
}

Ref<Pet> BuildPet(int64_t actorId) {
    const auto object = SceneObject::Create("Pet");
    object->SetLayer(MatchLayer::kPet);
    const auto pet = object->Add<Pet>();
    pet->collider = object->Add<Collider>(Shape::Circle{kFeetRadius}, ColliderOptions{.offset = {0, kFigureGround}});
    pet->actorId = actorId;
    pet->petRender = BuildPetFigure(*object);
    pet->animator = pet->petRender->Object().Get<Animator>();
    return pet;
}
