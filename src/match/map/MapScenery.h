#pragma once

#include <map>

#include "core/Prelude.h"

namespace engine {
class TiledMap;
struct TiledObject;
} // namespace engine

/// Builds, under a map's root, everything of its file that merely stands there, and finds those pictures again for
/// whoever gives the map its behaviour.
class MapScenery {
public:
    /// With `rariredo`, that mode's props are built too.
    MapScenery(const engine::TiledMap& map, Ref<SceneObject> root, bool rariredo = false);

    /// The picture of a decal, lamp, prop or piece of furniture, such as a station's "fixture". Its object stands
    /// at the picture's foot. Throws for any other id.
    Ref<SpriteRenderer> PictureOf(int objectId) const { return pictures_.at(objectId); }
    /// For each randomised room, by ascending room number, its variants. All start inactive.
    std::vector<std::vector<Ref<SceneObject>>> RoomVariants() const;

    /// The object's "sprite" on a new child of `parent`, standing on the object's foot and sorted with the players.
    static Ref<SpriteRenderer> BuildUpright(const engine::TiledObject& object, Ref<SceneObject> parent);

private:
    void Build(const engine::TiledObject& object);
    void BuildWall(const engine::TiledObject& wall);
    void BuildWallFace(const engine::TiledObject& face);
    void BuildFurniture(const engine::TiledObject& furniture);
    void BuildFlat(const engine::TiledObject& object, int order);
    Ref<SceneObject> ParentOfProp(const engine::TiledObject& prop);

    Ref<SceneObject> scenery_;
    std::map<int, Ref<SpriteRenderer>> pictures_;
    /// By room, then by variant.
    std::map<int, std::map<int, Ref<SceneObject>>> variants_;
};
