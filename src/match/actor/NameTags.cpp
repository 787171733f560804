#include "match/actor/NameTags.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"

using namespace engine;

namespace {

/// A name climbs over at most this many others, lest it leave its bird behind; one still covered then fades.
constexpr int kMostClimbs = 2;
constexpr float kFaded = 0.35f;

bool IsSeen(const Actor& actor) {
    const auto camera = Camera::Main();
    const WorldText& name = *actor.nameTxt;
    return camera && actor.Object().IsActiveInHierarchy() && camera->Shows(actor.Object().Layer()) &&
           name.IsEnabled() && name.GetColor().a > 0 && !name.Text().empty();
}

} // namespace

void NameTags::LateUpdate() {
    if (!GameController::Instance) return;
    std::vector<Ref<Actor>> seen;
    for (const Ref<Actor>& actor : GameController::Instance->allActors) {
        if (actor && actor->nameTxt && actor->nameHeight > 0 && IsSeen(*actor)) seen.push_back(actor);
    }
    // Further south stands nearer.
    std::ranges::sort(seen, {}, [](const Ref<Actor>& actor) { return actor->Feet().y; });

    std::vector<Rect> placed;
    for (const Ref<Actor>& actor : seen) {
        SceneObject& name = actor->nameTxt->Object();
        const float raisedBy = name.LocalPosition().y - actor->nameHeight;
        Rect tag = actor->nameTxt->Bounds();
        tag.min.y -= raisedBy;
        tag.max.y -= raisedBy;

        float raise = 0;
        bool covered = true;
        for (int climb = 0; climb <= kMostClimbs; ++climb) {
            const Rect here{tag.min + Vec2(0, raise), tag.max + Vec2(0, raise)};
            const auto under = std::ranges::find_if(placed, [&](const Rect& other) { return other.Overlaps(here); });
            if (under == placed.end()) {
                covered = false;
                break;
            }
            if (climb < kMostClimbs) raise += under->max.y - here.min.y + kGap;
        }
        if (!covered) placed.push_back({tag.min + Vec2(0, raise), tag.max + Vec2(0, raise)});
        name.SetLocalPosition({name.LocalPosition().x, actor->nameHeight + raise});
        actor->nameTxt->style.color.a = covered ? kFaded : 1;
    }
}
