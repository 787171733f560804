/*
 * Provides what the features of a map share: rooms by number, trigger areas, and the fitting of a
 * trigger to its fixture. Scenery is built before the rooms, and both before any trigger, since
 * `Fit` asks the scenery for the fixture's picture and `AddArea` looks up the room. Glows and
 * markers are made switched off and left in the trigger's fields.
 */
#include "match/map/MapSite.h"

#include "core/kit/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actor/MatchLayers.h"
#include "match/light/LightSettings2D.h"
#include "match/map/MapOrder.h"
#include "match/world/BaseTrigger.h"
#include "match/world/Room.h"
#include "match/world/Silhouette.h"

using namespace engine;

namespace {

constexpr float kEdgeWidth = 0.055f;
/// Sorts a glow just behind or before its picture.
constexpr float kGlowDepth = DepthAt(0.005f);
constexpr float kMarkerGap = 0.22f;

// A child of the picture, so it moves along with it. A positive `depth` puts it behind the
// picture, a negative one before it.
Ref<Silhouette> BuildGlow(Ref<SpriteRenderer> picture, std::string name, float spread, float depth) {
    const auto object = SceneObject::Create(std::move(name), picture->Object());
    object->SetLocalZ(depth);
    const auto glow = object->Add<Silhouette>(picture, spread);
    glow->SetEnabled(false);
    return glow;
}

void Bob(SceneObject& marker, float progress) {
    // Half a sine wave: the height is 0 at progress 0, 0.12 at 0.5 and 0 again at 1, so the loop
    // closes without a jump.
    marker.SetLocalPosition({0, 0.12f * std::sin(Radians(180 * progress))});
}

Ref<SpriteRenderer> BuildMarker(SceneObject& trigger, const Rect& picture) {
    // The anchor holds the place above the picture, since `Bob` overwrites the marker's own local
    // position.
    const auto anchor = SceneObject::Create("MarkerAnchor", trigger);
    anchor->SetPosition({picture.Centre().x, picture.max.y + kMarkerGap});
    const auto object = SceneObject::Create("Marker", anchor);
    object->SetActive(false);
    object->Add<Animator>(AnimationClip{.seconds = 0.6f, .loop = true, .pose = Bob});
    const auto marker = object->Add<SpriteRenderer>("world/marker");
    marker->sortingOrder = MapOrder::kSign;
    return marker;
}

} // namespace

MapSite::MapSite(const TiledMap& file, Ref<SceneObject> root, bool rariredo)
    : file(file), root(root), rariredo(rariredo), scenery(file, root, rariredo) {
    for (const TiledObject* area : file.OfType("room")) {
        // Entered in `rooms_` before `AddArea` is called, which finds its parent there by the same
        // number.
        const auto room = rooms_[area->Int("room")] = SceneObject::Create(area->name, root);
        room->Add<Room>()->type = static_cast<Room::RoomType>(area->Int("room"));
        AddArea(*area, "Area")->Add<RoomTrigger>();
    }
}

std::vector<const TiledObject*> MapSite::Consoles(std::string_view kind) const {
    auto consoles = file.OfType("console");
    std::erase_if(consoles, [&](const TiledObject* console) { return console->Text("kind") != kind; });
    return consoles;
}

Ref<SceneObject> MapSite::ParentFor(const TiledObject& object) const {
    // Throws for a room number that no "room" object of the file has, instead of falling back to
    // the root.
    return object.Has("room") ? rooms_.at(object.Int("room")) : root;
}

Ref<SceneObject> MapSite::AddArea(const TiledObject& object, std::string name, int layer) const {
    const auto area = SceneObject::Create(std::move(name), ParentFor(object));
    area->SetPosition(object.Centre());
    area->SetLayer(layer);
    area->Add<Collider>(Shape::Box{object.bounds.Size()}, ColliderOptions{.trigger = true});
    return area;
}

void MapSite::Fit(BaseTrigger& trigger, const TiledObject& object) const {
    // Throws unless the fixture is a decal, lamp, prop or piece of furniture.
    const auto picture = scenery.PictureOf(object.Int("fixture"));
    trigger.marker = BuildMarker(trigger.Object(), picture->Bounds());
    trigger.Object().SetLayer(MatchLayer::kTrigger);
    trigger.lightSettings = picture->Object().Get<LightSettings2D>();
    // The edge is 0.055 wider and lies behind the picture, so it shows as a rim. The highlight has
    // no spread and lies in front, adding its light to the picture.
    trigger.edgeGlow = BuildGlow(picture, "Edge", kEdgeWidth, kGlowDepth);
    trigger.edgeGlow->SetColor(Palette::Sun);
    trigger.highLightGlow = BuildGlow(picture, "HighLight", 0, -kGlowDepth);
    trigger.highLightGlow->material.blend = BlendMode::Additive;
}
