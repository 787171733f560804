#include "match/actor/NameTags.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "match/world/BaseTrigger.h"
#include "match/world/HudPanels.h"
#include "match/world/Silhouette.h"

using namespace engine;

namespace {

/// A name climbs over at most this many others, lest it leave its bird behind; one still covered then fades.
constexpr int kMostClimbs = 2;
/// Nor does it go further than this from where it started, in units: about a bird's height.
constexpr float kFurthest = 1.2f;
constexpr float kFaded = 0.35f;

bool IsSeen(const Actor& actor) {
    const auto camera = Camera::Main();
    const WorldText& name = *actor.nameTxt;
    return camera && actor.Object().IsActiveInHierarchy() && camera->Shows(actor.Object().Layer()) &&
           name.IsEnabled() && name.GetColor().a > 0 && !name.Text().empty();
}

Rect Moved(const Rect& rect, float up) {
    return {rect.min + Vec2(0, up), rect.max + Vec2(0, up)};
}

/// The thing that the local player stands at and uses, which a name must leave in sight.
std::optional<Rect> StationInUse() {
    const auto player = PlayerController::Instance;
    const Ref<BaseTrigger> station = player ? player->curTrigger : nullptr;
    if (!station) return std::nullopt;
    if (station->highLightGlow && station->highLightGlow->IsRunning()) return station->highLightGlow->Bounds();
    if (station->edgeGlow && station->edgeGlow->IsRunning()) return station->edgeGlow->Bounds();
    if (station->marker && station->marker->IsRunning()) return station->marker->Bounds();
    return std::nullopt;
}

/// How far a tag must move, up (`direction` > 0) or down, to clear what it overlaps, climbing over at most
/// `kMostClimbs` things and moving at most `kFurthest`; none when it would still overlap one or leave the view.
std::optional<float> Climb(const Rect& tag, float direction, const std::vector<Rect>& blocked, const Rect& view) {
    float moved = 0;
    for (int climb = 0; climb <= kMostClimbs; ++climb) {
        const Rect here = Moved(tag, moved);
        if (std::abs(moved) > kFurthest || here.Intersection(view) != here) return std::nullopt;
        const auto under = std::ranges::find_if(blocked, [&](const Rect& other) { return other.Overlaps(here); });
        if (under == blocked.end()) return moved;
        moved +=
            direction > 0 ? under->max.y - here.min.y + NameTags::kGap : under->min.y - here.max.y - NameTags::kGap;
    }
    return std::nullopt;
}

} // namespace

void NameTags::LateUpdate() {
    if (!GameController::Instance) return;
    const auto camera = Camera::Main();
    if (!camera) return;
    std::vector<Ref<Actor>> seen;
    for (const Ref<Actor>& actor : GameController::Instance->allActors) {
        if (actor && actor->nameTxt && actor->nameHeight > 0 && IsSeen(*actor)) seen.push_back(actor);
    }
    // Further south stands nearer.
    std::ranges::sort(seen, {}, [](const Ref<Actor>& actor) { return actor->Feet().y; });

    // What a name keeps clear of: the HUD's panels, the thing in use, and the names placed before it.
    const Rect view = camera->VisibleArea();
    std::vector<Rect> blocked;
    if (!hud_) hud_ = Scenes::Find("UIRoot/Hud");
    if (hud_) {
        const Affine toWorld = camera->View().Inverse();
        for (const Rect& panel : HudPanels(*hud_)) blocked.push_back(toWorld.Bounds(panel));
    }
    if (const auto station = StationInUse()) blocked.push_back(*station);

    for (const Ref<Actor>& actor : seen) {
        SceneObject& name = actor->nameTxt->Object();
        const Rect overHead = Moved(actor->nameTxt->Bounds(), actor->nameHeight - name.LocalPosition().y);
        // Failing a place over the head, one at the feet.
        const float toFeet = actor->Feet().y - kGap - overHead.max.y;
        std::optional<float> raise = Climb(overHead, 1, blocked, view);
        if (!raise) {
            if (const auto lower = Climb(Moved(overHead, toFeet), -1, blocked, view)) raise = toFeet + *lower;
        }
        if (raise) blocked.push_back(Moved(overHead, *raise));
        name.SetLocalPosition({name.LocalPosition().x, actor->nameHeight + raise.value_or(0)});
        actor->nameTxt->style.color.a = raise ? 1 : kFaded;
    }
}
