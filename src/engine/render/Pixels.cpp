/*
 * Looks up single pixels and writes PNG files from rows of four-byte pixels stored from the bottom
 * up.
 */
#include "engine/render/Pixels.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

constexpr int kChannels = 4;

Color Pixels::At(int x, int y) const {
    // Checked for each axis, since an `x` past the end of a row would otherwise read from the next
    // one.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range(fmt::format("no pixel {},{}", x, y));
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * size.x + x) * kChannels);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y) {
        const uint8_t* from = &bytes.at(static_cast<size_t>(y) * size.x * kChannels);
        // The surface has its top row first, so of 3 rows, row 0 goes to row 2. Its rows are
        // `pitch` bytes apart, which may be more than their pixels take. Alpha is left out.
        uint8_t* to = static_cast<uint8_t*>(surface->pixels) + (size.y - 1 - y) * surface->pitch;
        for (int x = 0; x < size.x; ++x) to = std::copy_n(from + x * kChannels, 3, to);
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace engine
