#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

/// One sprite of a sheet. Lengths are design pixels, y down.
struct View {
    /// Empty for a picture that is one sprite.
    std::string id;
    double x = 0, y = 0, width = 0, height = 0;
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> slice{};
    /// The pages it shares with the sprites of the same name alone; empty for the folder's common pages.
    std::string pages;
};

/// What an SVG file says about its sprites (see docs/art.md).
struct Sheet {
    double width = 0, height = 0;
    /// Texels to a design pixel. The default is about what a 1920×1080 window shows.
    double density = 1.5;
    std::vector<View> views;
};

/// Throws `std::runtime_error` with the file's name and what is wrong in it.
Sheet ReadSheet(const std::filesystem::path& file);
