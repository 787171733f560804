#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "protocol/MatchEnums.h"

namespace engine {
class TiledMap;
}

class SpawnPoint;

/// Marks the root of a map that matches are played on.
class Map : public Component {
public:
    E_MapType mapType = E_MapType::Spaceship;
    /// The places at the start of play and, if there is a second table, those at meetings.
    std::vector<Ref<SpawnPoint>> spawnPoint;
    /// What it was built from.
    std::shared_ptr<const engine::TiledMap> file;
};
