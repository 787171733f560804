#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// Of a sprite, what to draw over a rectangle: the part of it that holds texels, and their texture coordinates.
struct SpritePiece {
    Rect rect;
    Rect uv;
};

/// A picture: a rectangle of a texture, with its size in design pixels.
struct Sprite {
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    std::string path;
    std::shared_ptr<const Texture> texture;
    /// Of the whole picture, which may reach past the texels that the texture holds of it.
    Rect uv = kWhole;
    /// The part that the texture holds, from (0, 0) to (1, 1); the rest is clear. The art packer trims clear edges.
    Rect shown = kWhole;
    Vec2 size;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SliceBorder border;
    /// No pixel lets anything through.
    bool opaque = false;
    /// Of a sprite that is not all opaque, a part that is, drawn plainly, from (0, 0) to (1, 1); empty for none.
    Rect core;
    /// A convex polygon within `shown`, in the same fractions, outside which the texture is read only where it is
    /// clear, as long as it is read without mipmaps; empty for none.
    std::vector<Vec2> outline;

    /// The last piece of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    bool IsSliced() const { return border != SliceBorder{}; }
    /// The picture's rectangle around its pivot, in design pixels.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The texture coordinates of a point of the picture, given from (0, 0) to (1, 1).
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
    /// The `part` of the picture, given from (0, 0) to (1, 1), drawn over `rect`: only where it holds texels. A
    /// `rect` whose `min` exceeds its `max` mirrors it.
    std::optional<SpritePiece> Cut(const Rect& rect, const Rect& part = kWhole) const {
        const Vec2 low = glm::max(part.min, shown.min), high = glm::min(part.max, shown.max);
        if (low.x >= high.x || low.y >= high.y) return std::nullopt;
        const auto uvAt = [&](Vec2 fraction) { return glm::mix(uv.min, uv.max, fraction); };
        if (low == part.min && high == part.max) return SpritePiece{rect, {uvAt(low), uvAt(high)}};
        const auto at = [&](Vec2 fraction) {
            return glm::mix(rect.min, rect.max, (fraction - part.min) / part.Size());
        };
        return SpritePiece{{at(low), at(high)}, {uvAt(low), uvAt(high)}};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
