/*
 * Builds an `Arena` from the objects of a shipped map. `Read` first sorts the objects that stand
 * alone into lists by their type, then adds props, vents and pads, which refer to other objects
 * and so need to search the whole map. References by object id or sprite are turned into indexes
 * or door ids on the way, so users of the arena need no map.
 */
#include "server/match/Arena.h"

#include <algorithm>

#include "engine/base/Checked.h"
#include "engine/base/TiledMap.h"

namespace server {
namespace {

void AddProps(Arena& arena, const engine::TiledMap& map) {
    const auto morphs = map.OfType("morph");
    arena.disguiseCount = engine::Count(morphs);
    for (const auto* prop : map.OfType("prop")) {
        // A prop's disguise is the position of the first morph with the same sprite: with morphs
        // chair, lamp and box, a lamp gets 1. Props that no morph looks like are left out.
        const auto morph = std::ranges::find(morphs, prop->Text("sprite"), [](auto* m) { return m->Text("sprite"); });
        if (morph == morphs.end() || prop->Has("variant")) continue;
        arena.props.push_back({static_cast<int16_t>(morph - morphs.begin()), prop->Centre()});
    }
}

/// A player in a vent stands this far above its middle.
constexpr Vec2 kAboveVent{0, 0.5f};

void AddVents(Arena& arena, const engine::TiledMap& map) {
    const auto vents = map.OfType("vent");
    // Gives the number of vents when the id belongs to none. For vents with ids 40, 52 and 61, a
    // link to 61 becomes 2, and a link to 99 becomes 3 and is dropped below. The result also fits
    // `arena.vents`, which is filled in the same order with nothing skipped, so links to vents
    // further on work too.
    const auto indexOf = [&](int id) {
        return static_cast<int>(std::ranges::find(vents, id, &engine::TiledObject::id) - vents.begin());
    };
    for (const auto* vent : vents) {
        Arena::Vent& added = arena.vents.emplace_back(vent->Centre() + kAboveVent);
        for (const char* link : {"link1", "link2"}) {
            if (!vent->Has(link)) continue;
            const int index = indexOf(vent->Int(link));
            if (index < engine::Count(vents)) added.links.push_back(index);
        }
    }
}

// Types without a branch are ignored, among them those that `Read` handles separately. The order
// of the console branches matters: the last one takes any kind, so the special kinds must be
// tested before it.
void Add(Arena& arena, const engine::TiledObject& object) {
    const std::string& type = object.type;
    if (type == "floor") {
        arena.floors.push_back(object.bounds);
    } else if (type == "wall") {
        arena.walls.push_back(object.bounds);
    } else if (type == "wallFace" || type == "furniture") {
        arena.obstacles.push_back(object.bounds);
    } else if (type == "station") {
        arena.stations.push_back({MissionType{object.Int("mission")}, object.Int("step", 0), object.Centre()});
    } else if (type == "door" || type == "autoDoor") {
        (type == "door" ? arena.doors : arena.airlocks)
            .push_back({object.Int("doorId"), object.bounds, object.Int("room", 0)});
    } else if (type == "spawn") {
        arena.spawns.push_back(object.Centre());
    } else if (type == "console" && object.Text("kind") == "emergency") {
        arena.emergencyButton = object.Centre();
    } else if (type == "console" && object.Text("kind") == "cameras") {
        arena.cameraConsoles.push_back(object.Centre());
        arena.sights.push_back(object.Centre());
    } else if (type == "console" || (type == "room" && !object.Flag("clean"))) {
        arena.sights.push_back(object.Centre());
    }
}

/// A pad names its airlock as an object of the map.
void AddPads(Arena& arena, const engine::TiledMap& map) {
    for (const auto* pad : map.OfType("pad")) {
        Arena::Pad& added = arena.pads.emplace_back(pad->bounds, pad->Int("room", 0));
        if (pad->Text("kind") == "startClean") continue;
        for (const auto* airlock : map.OfType("autoDoor")) {
            // Two kinds of id meet here: the pad names the airlock's object id, but the arena
            // keeps its `doorId`. A pad for object 88, whose `doorId` is 3, gets 3. Without a
            // match `airlock` stays empty.
            if (airlock->id == pad->Int("door")) added.airlock = airlock->Int("doorId");
        }
    }
}

Arena Read(std::string_view name) {
    const auto map = engine::TiledMap::Shipped(name);
    Arena arena;
    for (const auto& object : map.Objects()) Add(arena, object);
    AddProps(arena, map);
    AddVents(arena, map);
    AddPads(arena, map);
    // `StationsOf` copies in list order and relies on this for its step order. A stable sort keeps
    // stations of equal step as the map lists them.
    std::ranges::stable_sort(arena.stations, {}, &Arena::Station::step);
    return arena;
}

} // namespace

Arena Arena::Load(E_MapType map) {
    // Any value but `Planet` loads the spaceship, though `map` below still records the value asked
    // for.
    Arena arena = Read(map == E_MapType::Planet ? "planet" : "spaceship");
    arena.map = map;
    return arena;
}

Arena Arena::LoadWaitingRoom() {
    return Read("waiting_room");
}

std::vector<Arena::Station> Arena::StationsOf(MissionType type) const {
    std::vector<Station> found;
    std::ranges::copy_if(stations, std::back_inserter(found), [&](const Station& s) { return s.type == type; });
    return found;
}

} // namespace server
