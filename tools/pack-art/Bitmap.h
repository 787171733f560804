#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

/// RGBA pixels, premultiplied by their alpha, the bottom row first: what the engine uploads.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Bitmap ReadPng(const std::filesystem::path& file);
    /// The bare pixels in bands of rows, each one LZ4 block, which unpacks some twenty times faster than a PNG: the
    /// rows in a band, then each band's length in bytes and its block. The game reads and uploads a band at a time.
    void WritePage(const std::filesystem::path& file) const;

    static constexpr int kBandRows = 64;

    Bitmap Cropped(int left, int bottom, int right, int top) const;
    /// Puts `piece` at (x, y) and repeats its edge `margin` pixels outwards, so that filtering finds no seam.
    void Paste(const Bitmap& piece, int x, int y, int margin);
    bool IsOpaque() const;
    /// The largest rectangle of wholly opaque texels: left, bottom, right and top, the last two past its end. Empty,
    /// all zero, if no texel is.
    std::array<int, 4> OpaqueCore() const;
};
