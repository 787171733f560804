/*
 * Turns the objects of a map file into sprites and colliders under one scenery object. `Build`
 * picks a builder by the object's type and passes over types it doesn't know. Flat things,
 * furniture and props go through `BuildUpright` and are kept by their id for `PictureOf`;
 * backdrops, floors and walls are not kept. Light settings come last, in one pass over the
 * finished pictures.
 */
#include "match/map/MapScenery.h"

#include <fmt/core.h>

#include "engine/base/TiledMap.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actor/MatchLayers.h"
#include "match/light/LightLayout.h"
#include "match/map/MapOrder.h"

using namespace engine;

namespace {

constexpr std::string_view kRariredoLayer = "rariredo";
constexpr float kOutlineWidth = 0.04f;
constexpr float kWallShadowDepth = 0.2f;

/// A sprite stretched over `area`.
Ref<SpriteRenderer> Cover(std::string name, Ref<SceneObject> parent, std::string_view sprite, const Rect& area,
                          int order) {
    const auto object = SceneObject::Create(std::move(name), parent);
    // The file's coordinates are used as a local position, which fits as long as the parents stay
    // unmoved at the origin.
    object->SetLocalPosition(area.Centre());
    const auto picture = object->Add<SpriteRenderer>(sprite);
    picture->drawMode = SpriteRenderer::DrawMode::Sliced;
    picture->size = area.Size();
    picture->sortingOrder = order;
    return picture;
}

/// The pattern starts at the world's origin, so it runs on unbroken from one rectangle into the next.
Ref<SpriteRenderer> Tile(std::string name, Ref<SceneObject> parent, const TiledObject& object, int order) {
    const auto picture = Cover(std::move(name), parent, object.Text("sprite"), object.bounds, order);
    picture->drawMode = SpriteRenderer::DrawMode::Tiled;
    picture->tileOffset = object.bounds.min;
    return picture;
}

/// All outlines of one order lie behind all of its walls, so walls that touch share one outline.
void Outline(Ref<SceneObject> parent, const Rect& area, int order) {
    // Wall tops at -60 get their outlines at -61, and wall faces at -70 get theirs at -71.
    Cover("Outline", parent, "maps/walls/outline", area.Grown(kOutlineWidth), order - 1);
}

void Block(SceneObject& object, const Rect& area, int layer) {
    object.SetLayer(layer);
    // The collider is placed relative to its object, which need not be in the middle of the area.
    // An object at (3, 1) with an area centred on (3, 1.5) gets the offset (0, 0.5).
    object.Add<Collider>(Shape::Box{area.Size()}, ColliderOptions{.offset = area.Centre() - object.LocalPosition()});
}

} // namespace

MapScenery::MapScenery(const TiledMap& map, Ref<SceneObject> root, bool rariredo)
    : scenery_(SceneObject::Create("Scenery", root)) {
    for (const TiledObject& object : map.Objects()) {
        if (rariredo || object.layer != kRariredoLayer) Build(object);
    }
    // Inactive pictures are included because those under room variants are already switched off by
    // now.
    for (const auto& picture : scenery_->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (picture->material.enableHiden) continue;
        // `BuildWall` alone assigns the terrain layer here, so the flag sets wall tops apart from
        // wall faces and furniture, which are obstacles.
        AddLightSettings(picture->Object(), picture->Object().Layer() == MatchLayer::kTerrain);
    }
}

// The numbers themselves are dropped: rooms 2 and 5 become the indexes 0 and 1. `std::map` runs in
// key order, so the result follows the file's numbering and not the order of its objects.
std::vector<std::vector<Ref<SceneObject>>> MapScenery::RoomVariants() const {
    std::vector<std::vector<Ref<SceneObject>>> rooms;
    for (const auto& room : variants_) {
        rooms.emplace_back();
        for (const auto& variant : room.second) rooms.back().push_back(variant.second);
    }
    return rooms;
}

Ref<SpriteRenderer> MapScenery::BuildUpright(const TiledObject& object, Ref<SceneObject> parent) {
    const auto place = SceneObject::Create(object.name.empty() ? object.type : object.name, parent);
    place->SetPosition(object.Foot());
    // Depth follows the foot, not the centre: a foot at y 4 gives z 0.004 and one at y 2 gives
    // 0.002, which is drawn in front.
    place->SetZ(DepthAt(object.Foot().y));
    const auto picture = place->Add<SpriteRenderer>(object.Text("sprite"));
    picture->flipX = object.Flag("flip");
    picture->sortingOrder = MapOrder::kUpright;
    // A prop that showed in the dark, where a disguised player does not, would tell the two apart.
    picture->material.enableHiden = object.layer == kRariredoLayer;
    return picture;
}

void MapScenery::Build(const TiledObject& object) {
    const std::string& type = object.type;
    // Heeded by backdrops and decals alone. A decal with 2 is sorted at -48, while one with any
    // negative order goes under the floor at -90.
    const int order = object.Int("order", 0);
    if (type == "backdrop")
        Tile("Backdrop", scenery_, object, MapOrder::kBackdrop + order);
    else if (type == "floor")
        Tile("Floor", scenery_, object, MapOrder::kFloor);
    else if (type == "wall")
        BuildWall(object);
    else if (type == "wallFace")
        BuildWallFace(object);
    else if (type == "decal")
        BuildFlat(object, order < 0 ? MapOrder::kUnderFloor : MapOrder::kDecal + order);
    else if (type == "lamp")
        BuildFlat(object, MapOrder::kLamp);
    else if (type == "furniture")
        BuildFurniture(object);
    else if (type == "prop")
        pictures_[object.id] = BuildUpright(object, ParentOfProp(object));
}

void MapScenery::BuildWall(const TiledObject& wall) {
    Outline(scenery_, wall.bounds, MapOrder::kWallTop);
    SceneObject& top = Tile("Terrain", scenery_, wall, MapOrder::kWallTop)->Object();
    Block(top, wall.bounds, MatchLayer::kTerrain);
}

void MapScenery::BuildWallFace(const TiledObject& face) {
    const Rect& area = face.bounds;
    // A strip along the foot of the face: for a lower edge at y 3 it reaches from 2.8 to 3.
    const Rect shadow{{area.min.x, area.min.y - kWallShadowDepth}, {area.max.x, area.min.y}};
    Cover("Shadow", scenery_, "maps/walls/shadow", shadow, MapOrder::kWallShadow);
    Outline(scenery_, area, MapOrder::kWallFace);
    const auto picture = Tile("WallFace", scenery_, face, MapOrder::kWallFace);
    // Sideways the pattern stays tied to the world, so neighbouring faces join; upwards it starts
    // at the face's own edge, at whatever height the wall stands.
    picture->tileOffset.y = 0;
    Block(picture->Object(), area, MatchLayer::kObstacle);
}

void MapScenery::BuildFurniture(const TiledObject& furniture) {
    const auto picture = pictures_[furniture.id] = BuildUpright(furniture, scenery_);
    // The solid box is the object's bounds in the file, whatever the size of its sprite.
    Block(picture->Object(), furniture.bounds, MatchLayer::kObstacle);
}

void MapScenery::BuildFlat(const TiledObject& object, int order) {
    const auto picture = pictures_[object.id] = BuildUpright(object, scenery_);
    // Replaces the order that `BuildUpright` gave, so that what lies flat is not sorted among the
    // players.
    picture->sortingOrder = order;
}

Ref<SceneObject> MapScenery::ParentOfProp(const TiledObject& prop) {
    if (!prop.Has("variant")) return scenery_;
    const int room = prop.Int("room");
    const int number = prop.Int("variant");
    // Both lookups insert what is missing, so the first prop of a variant finds an empty reference
    // and fills it, and later props with the same two numbers share that parent.
    Ref<SceneObject>& variant = variants_[room][number];
    if (!variant) {
        variant = SceneObject::Create(fmt::format("Room{}Variant{}", room, number), scenery_);
        // Stays off until `MapManager::RandomMap` switches on the variant drawn for the room.
        variant->SetActive(false);
    }
    return variant;
}
