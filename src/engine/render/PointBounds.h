/*
 * Finds the box around a range of items, reading each one's point through a projection such as a
 * member pointer.
 */
#pragma once

#include <functional>

#include "engine/base/Math.h"

namespace engine {

/// The smallest rectangle around the items' positions.
template <class Items, class Position = std::identity>
Rect BoundsOf(const Items& items, Position position = {}) {
    if (items.empty()) return {};
    // Starts from the first item, as an empty box at the origin would draw the origin in.
    Rect bounds = Rect::Around(std::invoke(position, items.front()), {});
    for (const auto& item : items) {
        const Vec2 point = std::invoke(position, item);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

} // namespace engine
