#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

/// A vertex as the device takes it. Per-instance values ride along, so that they do not split batches.
struct BatchVertex {
    using Bytes = std::array<uint8_t, 4>;

    /// In the target's pixels.
    Vec2 position;
    Vec2 uv;
    /// For text: the factor and offset that turn a distance into coverage.
    Vec2 ramp;
    Bytes tint, bodyColor, footColor, headColor;
};

/// Everything that two triangles must share to be drawn by one call.
struct BatchState {
    const Shader* shader = nullptr;
    const Texture* texture = nullptr;
    bool shrunk = false;
    bool enableHiden = false;
    int colorMask = Material::kAllChannels;
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;

    bool operator==(const BatchState&) const = default;
};

/// One draw call.
struct Batch {
    /// One of the things drawn.
    struct Shape {
        /// Of what shows of it.
        Rect bounds;
        size_t vertexCount = 0;
        /// Made of quads whose sides follow the target's.
        bool upright = false;
        /// Nothing shows through where it is drawn.
        bool opaque = false;
        /// Within its bounds, upright, and nothing shows through it: the bounds of an upright opaque shape, or a
        /// picture's opaque core. Empty for none.
        Rect cover;
    };

    BatchState state;
    std::vector<BatchVertex> triangles;
    std::vector<Shape> shapes;
    /// Of a blended batch, the first vertices, those of opaque shapes, that are drawn unblended by a call of their own.
    size_t unblendedVertices = 0;
};

} // namespace engine
