#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Packer.h"
#include "support/TempFolder.h"

namespace {

/// Rows top first: '#' is opaque, '+' half clear and '.' clear.
Bitmap Drawn(const std::vector<std::string>& rows) {
    Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const char texel = rows[bitmap.height - 1 - y][x];
            const uint8_t alpha = texel == '#' ? 255 : texel == '+' ? 128 : 0;
            bitmap.pixels[y * bitmap.width + x] = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

TEST(OpaqueCore, IsTheLargestWhollyOpaqueRectangle) {
    const std::vector<std::pair<std::vector<std::string>, std::array<int, 4>>> cases = {
        {{"....", "...."}, {0, 0, 0, 0}},
        {{"####", "####"}, {0, 0, 4, 2}},
        // The wide bar beats the tall one, and a half clear texel breaks a run.
        {{"#......", "#......", "#######", "#+#+#+#"}, {0, 1, 7, 2}},
        {{"##....", "##....", "##....", "######"}, {0, 0, 2, 4}},
        // Around a hole, the largest side.
        {{"#####", "#...#", "#####", "#####"}, {0, 0, 5, 2}},
    };
    for (const auto& [rows, core] : cases) EXPECT_EQ(Drawn(rows).OpaqueCore(), core) << rows[0];
}

std::vector<double> CoreWritten(const Piece& piece) {
    const TempFolder folder;
    WriteAtlas({{piece}}, folder.Path());
    std::ifstream index(folder.Path() / "atlas.index");
    std::string line, last;
    while (std::getline(index, line)) last = line;
    std::istringstream words(last);
    std::vector<double> numbers;
    for (std::string word; words >> word;) {
        if (word != "sprite" && !word.starts_with('"')) numbers.push_back(std::stod(word));
    }
    return {numbers.end() - 4, numbers.end()};
}

// A sample reads the texels within one of it, so the core in the index keeps half a texel inside the opaque ones.
TEST(OpaqueCore, TheIndexGivesItInFractionsOfTheSpriteHalfATexelIn) {
    const Piece ring{.path = "ring",
                     .bitmap = Drawn({"........", ".+####+.", ".######.", ".######.", ".+####+.", "........"}),
                     .extent = {0, 0, 8, 6}};
    const std::vector<double> core = CoreWritten(ring);
    const std::vector<double> expected{2.5 / 8, 1.5 / 6, 5.5 / 8, 4.5 / 6};
    for (size_t i = 0; i < core.size(); ++i) EXPECT_NEAR(core[i], expected[i], 1e-4) << i;

    Piece sliced = ring;
    sliced.view.slice = {1, 1, 1, 1};
    EXPECT_EQ(CoreWritten(sliced), std::vector<double>(4, 0)) << "stretched unevenly";
    const Piece opaque{.path = "block", .bitmap = Drawn({"###", "###"}), .extent = {0, 0, 3, 2}};
    EXPECT_EQ(CoreWritten(opaque), std::vector<double>(4, 0)) << "all of it hides";
}

} // namespace
