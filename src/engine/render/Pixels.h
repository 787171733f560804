#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

using PixelSize = glm::ivec2;

/// Pixels read back from a frame or a render texture.
struct Pixels {
    PixelSize size;
    /// RGBA, the bottom row first.
    std::vector<uint8_t> bytes;

    /// y is up. Throws outside the picture.
    Color At(int x, int y) const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
