#pragma once

#include <cstdint>

#include "engine/base/RandomGenerator.h"
#include "protocol/MatchEnums.h"

inline constexpr int kMapCount = 2;

/// The map of a room and, in Rariredo, the variants of its rooms. Nobody sends them: all draw them from the room id.
class MapDraw {
public:
    explicit MapDraw(int64_t roomId)
        : random_(static_cast<int32_t>(roomId)), map_(static_cast<E_MapType>(random_.Range(0, kMapCount))) {}

    E_MapType Map() const { return map_; }
    /// Call once for each randomised room, in the map's order.
    int NextVariant(int variantCount) { return random_.Range(0, variantCount); }

private:
    engine::RandomGenerator random_;
    E_MapType map_;
};
