#pragma once

#include <cstdint>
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
    };
    struct Prop {
        int16_t disguise; ///< The entry of the map's morph table that looks like it.
        Vec2 position;
    };
    struct Outline {
        std::vector<Vec2> points; ///< A closed one repeats its first point.
        bool blocksSight;
    };

    static Arena WaitingRoom();
    /// The map that the clients of this room draw. Throws when its file cannot be read.
    static Arena OfRoom(GameMode mode, int64_t roomId);

    /// In step order.
    std::vector<Station> StationsOf(MissionType type) const;
    Vec2 StartSpot(int seat) const;
    Vec2 MeetingSpot(int seat) const;

    E_MapType map = E_MapType::Spaceship;
    std::vector<Outline> outlines;
    std::vector<Station> stations;
    std::vector<Door> doors;    ///< Shut by sabotage.
    std::vector<Door> airlocks; ///< Shut until somebody asks.
    std::vector<Prop> props;
    std::vector<Vec2> roomCentres;
    std::vector<Vec2> startSpots;
    std::vector<Vec2> meetingSpots;
    Vec2 emergencyButton;
};

} // namespace server
