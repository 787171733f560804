#pragma once

#include "core/Prelude.h"

class MapManager;
class SpawnPoint;

struct MatchMaps {
    Ref<MapManager> manager;
    Ref<SpawnPoint> lobbySpawnPoint;
};

/// The waiting room, both maps in both modes (switched off), and the maker of guide arrows.
MatchMaps BuildMaps();
