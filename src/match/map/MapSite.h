#pragma once

#include <map>

#include "engine/base/TiledMap.h"
#include "match/map/MapScenery.h"

class BaseTrigger;

/// A map while it is being built: its file, its scenery and its rooms. Each feature has a function that takes the site
/// and brings its own kind of object to life; `MapLayout.cpp` lists them.
///
///     for (const TiledObject* table : site.Consoles("map")) site.AddTrigger<GreenMapTrigger>(*table);
class MapSite {
public:
    /// Builds the scenery and the rooms.
    MapSite(const engine::TiledMap& file, Ref<SceneObject> root, bool rariredo);

    std::vector<const engine::TiledObject*> Consoles(std::string_view kind) const;
    /// The object's room, or the root for one outside every room.
    Ref<SceneObject> ParentFor(const engine::TiledObject& object) const;
    /// A new scene object in the middle of `object`, with a trigger collider of its size.
    Ref<SceneObject> AddArea(const engine::TiledObject& object, std::string name, int layer = 0) const;

    /// A `T` over `object`, which lights up the object's "fixture".
    template <class T>
    Ref<T> AddTrigger(const engine::TiledObject& object) const {
        const Ref<T> trigger = AddArea(object, object.name.empty() ? object.type : object.name)->template Add<T>();
        Fit(*trigger, object);
        return trigger;
    }

    const engine::TiledMap& file;
    const Ref<SceneObject> root;
    const bool rariredo;
    const MapScenery scenery;

private:
    void Fit(BaseTrigger& trigger, const engine::TiledObject& object) const;

    std::map<int, Ref<SceneObject>> rooms_;
};
