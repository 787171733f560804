#include "match/kill/Deadbody.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/FigureArt.h"
#include "match/map/MapOrder.h"
#include "match/player/PlayerController.h"

using namespace engine;

namespace {

/// This close, no wall hides it.
constexpr float kUnderfoot = 0.2f;

} // namespace

void Deadbody::Init(Ref<Actor> victim) {
    ActiveTime = 0;
    actor = std::move(victim);
    Object().SetPosition(actor->Position());
    Object().SetZ(DepthAt(actor->Feet().y));
    renders = Object().GetAllInChildren<SpriteRenderer>();
    renders.front()->material = FigureArt::Plumage(actor->colorIdx);
    UpdateVisable();
}

void Deadbody::ReportOver() {
    disToPlayer = kOutOfReach;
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

    const Vec2 place = Object().Position();
    disToPlayer = glm::distance(place, player->GetPos());
    inPlayerView = disToPlayer <= player->GetViewDistance() &&
                   (disToPlayer <= kUnderfoot ||
                    !Physics::Linecast(place, player->GetPos(), Physics::MaskOf(MatchLayer::kTerrain)));
    if (inPlayerView != visableState) SetVisible(inPlayerView);
}

void Deadbody::Update() {
    ActiveTime += Time::Delta();
}

void Deadbody::SetVisible(bool visible) {
    visableState = visible;
    Object().Walk(Search::IncludeInactive, [&](SceneObject& part) {
        part.SetLayer(visible ? MatchLayer::kActor : MatchLayer::kHidden);
        return true;
    });
}
