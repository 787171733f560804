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
    BatchState state;
    std::vector<BatchVertex> triangles;
    /// What each of the things in it covers.
    std::vector<Rect> covered;
};

} // namespace engine
