#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "Sheet.h"

/// A sprite's pixels, cut from its sheet.
struct Piece {
    std::string path;
    View view;
    Bitmap bitmap;
    /// Where the sprite lies in the bitmap, which holds only its whole texels, or, trimmed, only those that show:
    /// left, bottom, width and height.
    std::array<double, 4> extent;
    /// The part of the sprite that the bitmap holds, in fractions of it: left, bottom, right, top.
    std::array<double, 4> shown{0, 0, 1, 1};
    int x = 0, y = 0;
};

/// The sprites of one picture; `path` is the file's under assets/art, without its extension.
std::vector<Piece> CutPieces(const std::string& path, const Sheet& sheet, const Bitmap& bitmap);

/// Shares out the sprites of a folder's pictures over pages, and writes those and their index into `folder`. A page is
/// loaded as a whole, so backdrops and large sheets get pages of their own.
void WriteAtlas(std::vector<std::vector<Piece>> pictures, const std::filesystem::path& folder);
