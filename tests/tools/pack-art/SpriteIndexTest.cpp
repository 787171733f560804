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

/// The numbers of the piece's line in the index: its place, views, opaqueness, what shows, the core and the outline.
std::vector<double> NumbersWritten(const Piece& piece) {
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
    return numbers;
}

constexpr size_t kCoreAt = 17, kOutlineAt = 21;

std::vector<double> CoreWritten(const Piece& piece) {
    const std::vector<double> numbers = NumbersWritten(piece);
    return {numbers.begin() + kCoreAt, numbers.begin() + kOutlineAt};
}

struct Corner {
    double x, y;
};

std::vector<Corner> OutlineWritten(const Piece& piece) {
    const std::vector<double> numbers = NumbersWritten(piece);
    std::vector<Corner> outline;
    for (size_t i = kOutlineAt + 1; i + 1 < numbers.size(); i += 2) outline.push_back({numbers[i], numbers[i + 1]});
    EXPECT_EQ(numbers.size(), kOutlineAt + 1 + 2 * static_cast<size_t>(numbers[kOutlineAt]));
    return outline;
}

/// Whether the point lies within the convex polygon, whichever way it winds.
bool Inside(const std::vector<Corner>& polygon, Corner point) {
    bool left = false, right = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left = left || side > 1e-9;
        right = right || side < -1e-9;
    }
    return !(left && right);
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

// A bilinear sample weighs the texels whose centres lie within one texel of it: outside the outline, none that is not
// clear. Those on the bitmap's edge are repeated past it, up to the sprite's edge.
TEST(Outline, HoldsAllThatASampleOfATexelNotClearReaches) {
    const Piece diamond{.path = "diamond",
                        .bitmap = Drawn({"...........", ".....+.....", "....###....", "...#####...", "..#######..",
                                         "...#####...", "....###....", ".....+.....", "..........."}),
                        .extent = {0, 0, 11, 9}};
    const Piece reaching{.path = "reaching",
                         .bitmap = Drawn({"....+......", "...###.....", "..#####....", "########...", "..#####....",
                                          "...###.....", "....+......"}),
                         .extent = {-0.9, 0, 12, 7}};
    for (const Piece& piece : {diamond, reaching}) {
        const std::vector<Corner> outline = OutlineWritten(piece);
        ASSERT_GE(outline.size(), 4u) << piece.path;
        const auto& [x, y, width, height] = piece.extent;
        const Bitmap& bitmap = piece.bitmap;
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                if (bitmap.pixels[row * bitmap.width + column] == Bitmap::Pixel{}) continue;
                // What the sprite holds of the square of points that the texel's centre weighs in.
                const double left = column == 0 ? 0 : std::max(0.0, column - 0.5 - x);
                const double right = column == bitmap.width - 1 ? width : std::min(width, column + 1.5 - x);
                const double bottom = row == 0 ? 0 : std::max(0.0, row - 0.5 - y);
                const double top = row == bitmap.height - 1 ? height : std::min(height, row + 1.5 - y);
                for (const Corner corner : {Corner{left, bottom}, {right, bottom}, {right, top}, {left, top}})
                    EXPECT_TRUE(Inside(outline, {corner.x / width, corner.y / height}))
                        << piece.path << " " << column << "," << row;
            }
        }
        // And it leaves out the corners.
        EXPECT_FALSE(Inside(outline, {0.02, 0.02})) << piece.path;
        EXPECT_FALSE(Inside(outline, {0.98, 0.98})) << piece.path;
    }
}

TEST(Outline, NoneWhereItWouldLeaveOutLittleOrTheSpriteIsStretchedByItsEdges) {
    const Piece full{.path = "full", .bitmap = Drawn({"+##+", "####", "####", "+##+"}), .extent = {0, 0, 4, 4}};
    EXPECT_TRUE(OutlineWritten(full).empty()) << "all but its corners show";
    const Piece opaque{.path = "opaque", .bitmap = Drawn({"###", "###"}), .extent = {0, 0, 3, 2}};
    EXPECT_TRUE(OutlineWritten(opaque).empty());
    Piece sliced{.path = "sliced",
                 .bitmap = Drawn({"........", "...##...", "..####..", "...##...", "........"}),
                 .extent = {0, 0, 8, 5}};
    EXPECT_FALSE(OutlineWritten(sliced).empty());
    sliced.view.slice = {1, 1, 1, 1};
    EXPECT_TRUE(OutlineWritten(sliced).empty());
}

} // namespace
