/*
 * Places a victim's body on the map and keeps track of whether the local player sees it. `Init`
 * must come first, with a victim and at least one sprite renderer among the children.
 * `UpdateVisable` then refreshes distance and view until `ReportOver` ends that for good.
 */
#include "match/kill/Deadbody.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/FigureArt.h"
#include "match/map/MapOrder.h"
#include "match/player/PlayerController.h"

using namespace engine;

namespace {

/// A body sorts as if it lay this far nearer, so that a killer who stands on the spot does not hide it.
constexpr float kLyingForward = 0.35f;

} // namespace

void Deadbody::Init(Ref<Actor> victim) {
    ActiveTime = 0;
    actor = std::move(victim);
    Object().SetPosition(actor->Position());
    // Taken once, so the body stays where the victim fell even if the actor moves on.
    ground_ = actor->Feet();
    // With the feet at a height of 2, the body sorts as if at 1.65.
    Object().SetZ(DepthAt(ground_.y - kLyingForward));
    renders = Object().GetAllInChildren<SpriteRenderer>();
    renders.front()->material = FigureArt::Plumage(actor->colorIdx);
    UpdateVisable();
}

void Deadbody::ReportOver() {
    disToPlayer = kOutOfReach;
    // From here on `UpdateVisable` returns early, so the values set here are not overwritten.
    reportOver = true;
    inPlayerView = false;
    Object().SetActive(false);
}

void Deadbody::SetBodyVisible(bool visible) {
    for (const auto& render : renders) render->SetEnabled(visible);
}

void Deadbody::UpdateVisable() {
    const auto player = PlayerController::Instance;
    if (reportOver || !player || !actor || actor->hasLocalControl) return;

    disToPlayer = glm::distance(Object().Position(), player->GetPos());
    inPlayerView = player->Sees(ground_, disToPlayer);
    // Layers are reassigned just when the answer changes.
    if (inPlayerView != visableState) SetVisible(inPlayerView);
}

void Deadbody::Update() {
    ActiveTime += Time::Delta();
}

void Deadbody::SetVisible(bool visible) {
    visableState = visible;
    // The main camera does not show the hidden layer. The renderers stay as `SetBodyVisible` left
    // them, so the two switches work independently.
    MatchLayer::Assign(Object(), visible ? MatchLayer::kActor : MatchLayer::kHidden);
}
