#pragma once

#include <functional>

#include <box2d/b2_math.h>

#include "engine/physics/Collider.h"

class b2Shape;

namespace engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Breaks the transformed shape into the convex pieces that Box2D takes. Pieces too small for it are left out, so a
/// shape scaled to nothing has none.
void ForEachPiece(const Shape::Any& shape, const Affine& transform, const std::function<void(const b2Shape&)>& take);

} // namespace engine
