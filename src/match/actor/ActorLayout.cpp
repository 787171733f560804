/*
 * Assembles the player object from figure, name, light holder, body, collider and footsteps, and
 * hands each part to its field in `Actor`. The result is not ready for play: the pet, the looks
 * and the stance come with `Actor::Init`.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "match/actor/Actor.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/FigureLayout.h"
#include "match/map/MapOrder.h"

using namespace engine;

namespace {

constexpr float kFeetRadius = 0.22f;
constexpr AudioOptions kFootsteps{.loop = true, .volume = 0.6f, .range = 6};

Ref<WorldText> BuildName(SceneObject& actor) {
    const auto object = SceneObject::Create("Name", actor);
    // A group of its own, so that furniture and other players never cover it.
    object->Add<SortingGroup>()->sortingOrder = MapOrder::kUpright + 10;
    // Markup is on for the speed arrows, so a player's name has to be escaped first, as
    // `ShowLabel` does.
    return object->Add<WorldText>("", TextStyle{.size = 20, .bold = true, .outlineWidth = 3.5f, .markup = true});
}

} // namespace

Ref<Actor> BuildActor(bool isLocal) {
    const auto object = SceneObject::Create("Player");
    object->SetLayer(MatchLayer::kActor);

    const auto actor = object->Add<Actor>();
    actor->view = BuildActorFigure(*object);
    actor->nameTxt = BuildName(*object);
    actor->lishtContent = SceneObject::Create("LightContent", object);
    // Interpolation smooths the local body's movement between physics steps. A kinematic body
    // ignores forces and goes where its position is set.
    actor->rigid = object->Add<Body>(BodyOptions{.kinematic = !isLocal, .interpolate = isLocal});
    actor->actorCollider = object->Add<Collider>(Shape::Circle{kFeetRadius});
    actor->AudioSource = object->Add<AudioSource>("figure/walk", kFootsteps);
    if (isLocal) SceneObject::Create("defaultMaterial", object)->Add<Body>(BodyOptions{.kinematic = true});
    return actor;
}
