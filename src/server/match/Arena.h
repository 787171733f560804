#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "protocol/MatchEnums.h"
#include "protocol/MissionType.h"

namespace server {

using engine::Vec2;

/// What the rules and the bots need to know of one map.
struct Arena {
    struct Station {
        MissionType type;
        int step;
        Vec2 position;
    };
    struct Door {
        int32_t id;
        engine::Rect area;
        int32_t room = 0; ///< Of an airlock: the clean room that it leads into.
    };
    struct Vent {
        Vec2 exit; ///< Where a player stands while in it.
        std::vector<int> links;
    };
    /// Where a foot asks for an airlock to open, or for a cleaning of the clean room.
    struct Pad {
        engine::Rect area;
        int32_t room = 0;
        std::optional<int32_t> airlock; ///< The id of the one that it opens; none inside the room, where it cleans.
    };
    struct Prop {
        int16_t disguise; ///< The entry of the map's morph table that looks like it.
        Vec2 position;
    };

    /// From the ground, where a map's places lie, to the position of a player who stands there.
    static constexpr Vec2 kFigureCentre{0, 0.4f};

    // Both throw `std::runtime_error` when the map's file cannot be read.
    static Arena Load(E_MapType map);
    static Arena LoadWaitingRoom();

    /// In step order.
    std::vector<Station> StationsOf(MissionType type) const;
    /// The position of the seat's player at the start and at meetings.
    Vec2 Spawn(int seat) const { return spawns.at(seat) + kFigureCentre; }

    E_MapType map = E_MapType::Spaceship;
    std::vector<engine::Rect> floors;
    std::vector<engine::Rect> walls;     ///< They stop feet and sight.
    std::vector<engine::Rect> obstacles; ///< They stop feet only.
    std::vector<Station> stations;
    std::vector<Door> doors;    ///< Shut by sabotage.
    std::vector<Door> airlocks; ///< Shut until somebody asks.
    std::vector<Pad> pads;
    std::vector<Vent> vents;
    std::vector<Prop> props; ///< Those that stand in every Rariredo variant of the map.
    int disguiseCount = 0;
    std::vector<Vec2> sights; ///< Places worth a stroll.
    std::vector<Vec2> spawns;
    Vec2 emergencyButton;
    std::vector<Vec2> cameraConsoles;
};

} // namespace server
