// Turns assets/art into what the engine loads. cmake/Art.cmake runs it.

#include <cmath>
#include <iostream>
#include <span>

#include <unistd.h>

#include "Packer.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] = R"(usage: pack-art draw PICTURE.svg PICTURE.png [SCALE]
       pack-art pack SVG_ROOT PNG_ROOT OUTPUT_FOLDER PATH...
SCALE multiplies the picture's density, for a smaller window than it was made for, down to one texel to a design
pixel, which is what a window 720 pixels high shows.)";

// On success rsvg-convert takes the place of this process, so its exit status becomes that of the
// tool, and the throw at the end is reached only if it could not be started.
[[noreturn]] void Draw(const fs::path& svg, const fs::path& png, double scale) {
    const Sheet sheet = ReadSheet(svg);
    // Written this way round, the test refuses NaN as well as zero and less.
    if (!(scale > 0)) throw std::runtime_error(kUsage);
    // At density 2 a scale of 0.25 would give 0.5 and is raised to 1. A sheet whose own density is
    // 0.5 stays at 0.5.
    const double density = std::max(sheet.density * scale, std::min(sheet.density, 1.0));
    const auto texels = [&](double length) { return std::to_string(std::max(1L, std::lround(length * density))); };
    fs::create_directories(png.parent_path());
    execlp("rsvg-convert", "rsvg-convert", "--width", texels(sheet.width).c_str(), "--height",
           texels(sheet.height).c_str(), "--output", png.c_str(), svg.c_str(), nullptr);
    throw std::runtime_error("cannot run rsvg-convert");
}

void Pack(const fs::path& svgRoot, const fs::path& pngRoot, const fs::path& output,
          std::span<const std::string> paths) {
    std::vector<std::vector<Piece>> pictures;
    for (const std::string& path : paths) {
        // The same path finds the SVG and the PNG under their roots and names the sprites in the
        // index.
        pictures.push_back(
            CutPieces(path, ReadSheet(svgRoot / (path + ".svg")), Bitmap::ReadPng(pngRoot / (path + ".png"))));
    }
    WriteAtlas(std::move(pictures), output);
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if ((words.size() == 3 || words.size() == 4) && words[0] == "draw")
        Draw(words[1], words[2], words.size() == 4 ? std::stod(words[3]) : 1);
    // Draw does not return, so only the other commands get here.
    if (words.size() < 4 || words[0] != "pack") throw std::runtime_error(kUsage);
    Pack(words[1], words[2], words[3], std::span(words).subspan(4));
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
