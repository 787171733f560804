/*
 * Looks each frame for something beneath the plate and moves the plate's opacity a step towards
 * faded or full. Both tests turn world bounds into a screen rectangle through the main camera and
 * stop at the first overlap. Without a camera nothing counts as covered, and the plate returns to
 * full.
 */
#include "match/roles/ClearView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/world/BaseTrigger.h"
#include "match/world/Silhouette.h"

using namespace engine;

namespace {

/// Of the plate's opacity, each second.
constexpr float kFadeSpeed = 4;
/// Of a bird, in units.
constexpr float kHalfWidth = 0.35f;

} // namespace

void ClearView::Awake() {
    // Fading the group takes the plate's texts and pictures along with it.
    group_ = Object().GetOrAdd<CanvasGroup>();
}

void ClearView::LateUpdate() {
    const Rect plate = Object().Get<UiRect>()->ScreenBounds();
    const float wanted = CoversAStation(plate) || (overPlayers && CoversAPlayer(plate)) ? kFaded : 1;
    const float step = kFadeSpeed * Time::Delta();
    // The clamp keeps a long frame from overshooting. From 1 to 0.25 at 4 a second takes about
    // 0.19 seconds.
    group_->SetAlpha(group_->Alpha() + std::clamp(wanted - group_->Alpha(), -step, step));
}

bool ClearView::CoversAStation(const Rect& plate) {
    const auto camera = Camera::Main();
    if (!camera) return false;
    // The map is built before the match starts, and its stations stay.
    if (stations_.empty()) stations_ = Scenes::FindAllOfType<BaseTrigger>(Search::IncludeInactive);

    for (const Ref<BaseTrigger>& station : stations_) {
        // A station without an edge glow has no bounds to test.
        if (!station || !station->Object().IsActiveInHierarchy() || !station->edgeGlow) continue;
        const Rect world = station->edgeGlow->Bounds();
        const Vec2 a = camera->WorldToScreen(world.min), b = camera->WorldToScreen(world.max);
        // The corners are sorted again, since the projection may swap which one is lower.
        if (Rect{glm::min(a, b), glm::max(a, b)}.Overlaps(plate)) return true;
    }
    return false;
}

bool ClearView::CoversAPlayer(const Rect& plate) const {
    const auto camera = Camera::Main();
    if (!camera || !GameController::Instance) return false;
    for (const Ref<Actor>& actor : GameController::Instance->allActors) {
        // A player whose layer the camera doesn't draw must not fade the plate, or it would give
        // away that someone is there.
        if (!actor || !actor->Object().IsActiveInHierarchy() || !camera->Shows(actor->Object().Layer())) continue;
        const Vec2 feet = actor->Feet();
        const Vec2 a = camera->WorldToScreen(feet - Vec2(kHalfWidth, 0));
        // The box reaches from the feet up to the name's height.
        const Vec2 b = camera->WorldToScreen(feet + Vec2(kHalfWidth, actor->nameHeight));
        if (Rect{glm::min(a, b), glm::max(a, b)}.Overlaps(plate)) return true;
    }
    return false;
}
