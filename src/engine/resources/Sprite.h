#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Texture;

/// The border that keeps its size when a sprite is stretched, in design pixels.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorder&) const = default;
};

/// A picture: a rectangle of a texture, with its size in design pixels.
struct Sprite {
    std::string path;
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SliceBorder border;
    /// No pixel lets anything through.
    bool opaque = false;

    /// The last piece of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    bool IsSliced() const { return border != SliceBorder{}; }
    /// The picture's rectangle around its pivot, in design pixels.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The texture coordinates of a point of the picture, given from (0, 0) to (1, 1).
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
