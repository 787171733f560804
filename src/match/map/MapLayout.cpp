/*
 * Builds each map as scene objects under one `MapManager`, in a plain and a Rariredo version, and
 * the waiting room beside them. For a map, `MapSite` makes scenery and rooms first, then the
 * features and the spawn points are added. The manager's tables are filled in the order of
 * `E_MapType`, so one map number serves as the index into all of them.
 */
#include "match/map/MapLayout.h"

#include <array>

#include "match/figure/FigureLayout.h"
#include "match/map/MapManager.h"
#include "match/map/MapSite.h"
#include "match/map/SpawnPoint.h"
#include "match/world/ArrowController.h"
#include "match/world/WorldLayout.h"
#include "protocol/MapDraw.h"
#include "tasks/framework/MissionTrigger.h"

using namespace engine;

namespace {

/// By `E_MapType`.
constexpr std::array<const char*, kMapCount> kMapFiles{"spaceship", "planet"};

/// Brings the typed objects of a map's file to life.
void Populate(const MapSite& site) {
    BuildConsoles(site);
    BuildVents(site);
    BuildDoors(site);
    BuildCleanRooms(site);
    BuildStations(site);
    BuildDecoration(site);
    BuildAmbience(site);
    BuildFence(site);
}

// Matching spawns become children in the order `OfType` gives them, and that order decides which
// number gets which place.
Ref<SpawnPoint> BuildSpawnPoint(const MapSite& site, std::string_view table) {
    const auto container = SceneObject::Create("SpawnPoint", site.root);
    for (const TiledObject* spawn : site.file.OfType("spawn")) {
        if (spawn->Text("table") != table) continue;
        const auto place = SceneObject::Create("Place", container);
        place->SetPosition(spawn->Centre() - Vec2{0, kFigureGround});
        place->SetLocalScale({spawn->Flag("flip") ? -1 : 1, 1});
    }
    const auto spawnPoint = container->Add<SpawnPoint>();
    spawnPoint->spawnpointContainer = container;
    return spawnPoint;
}

void BuildMap(MapManager& manager, E_MapType type) {
    const std::string name = kMapFiles.at(static_cast<size_t>(type));
    const auto file = std::make_shared<const TiledMap>(TiledMap::Shipped(name));
    const Rect frame = file->FirstOfType("minimap").bounds;
    // The reference holds only until the next append to the vector, so this map's data is
    // completed before another map is begun.
    auto& data = manager.allRoomData.emplace_back(MapManager::RoomData{frame.min, frame.max});

    for (const bool rariredo : {false, true}) {
        const auto root = SceneObject::Create(rariredo ? name + " (Rariredo)" : name, manager.Object());
        // Off before anything is built under it; `MapManager::SetMap` later switches on the one
        // root in play.
        root->SetActive(false);
        const MapSite site(*file, root, rariredo);
        Populate(site);

        const auto map = root->Add<Map>();
        map->mapType = type;
        // `MapSite` keeps a mere reference to the file, so shared ownership here is what keeps it
        // alive after this function.
        map->file = file;
        map->spawnPoint = {BuildSpawnPoint(site, "start")};
        (rariredo ? manager.mapsDmm : manager.maps).push_back(root);
        // Taken from the Rariredo root, since `RandomMap` switches variants in that mode alone.
        if (rariredo) data.randomRoomData = site.scenery.RoomVariants();
    }
}

} // namespace

MatchMaps BuildMaps() {
    SceneObject::Create("ArrowController")->Add<ArrowController>();
    const auto manager = SceneObject::Create("MapManager")->Add<MapManager>();
    for (int type = 0; type < kMapCount; ++type) BuildMap(*manager, static_cast<E_MapType>(type));

    const TiledMap file = TiledMap::Shipped("waiting_room");
    manager->waitingRoom = SceneObject::Create("WaitingRoom", manager->Object());
    const MapSite site(file, manager->waitingRoom, false);
    BuildConsoles(site);
    return {manager, BuildSpawnPoint(site, "lobby")};
}
