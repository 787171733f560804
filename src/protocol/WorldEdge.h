#pragma once

#include <cmath>

#include "engine/base/Math.h"

/// Both ends ignore a position for which this is false: it lies far beyond every map, or is no number.
inline bool InWorld(engine::Vec2 position) {
    constexpr float kWorldEdge = 1000;
    return std::abs(position.x) < kWorldEdge && std::abs(position.y) < kWorldEdge;
}
