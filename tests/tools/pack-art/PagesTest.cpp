/*
 * Packs small pictures into a temporary folder and reads back the index that WriteAtlas leaves
 * there, so the checks rest on the written text and not on the packer's own values. Filled and Cut
 * make the pieces, with white pixels standing for a drawn picture, and Index turns the lines into
 * rectangles and page sizes. One test asks which sprites share a page, the other whether the
 * rectangles on a page keep apart.
 */
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "Packer.h"
#include "support/TempFolder.h"

namespace {

/// Where each sprite lies, and the size of each page.
struct Index {
    struct Placed {
        std::string path, page;
        double left, bottom, right, top;
    };
    std::vector<Placed> sprites;
    std::map<std::string, std::pair<double, double>> pages;

    explicit Index(const std::filesystem::path& file) {
        std::ifstream lines(file);
        std::string page;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind, name;
            double x = 0, y = 0, width = 0, height = 0;
            words >> kind >> name;
            // A sprite's line does not name its page: it belongs to the last page line above it,
            // so the order of the lines matters.
            if (kind == "page" && words >> pages[name].first >> pages[name].second) page = name;
            // Only the first four numbers of the line are read. The name is read up to white space
            // and then loses its quotes, so a path here must hold no space.
            if (kind == "sprite" && words >> x >> y >> width >> height)
                sprites.push_back({name.substr(1, name.size() - 2), page, x, y, x + width, y + height});
        }
    }

    std::map<std::string, std::string> PagesBySprite() const {
        std::map<std::string, std::string> found;
        for (const Placed& sprite : sprites) found[sprite.path] = sprite.page;
        return found;
    }
};

Bitmap Filled(int width, int height) {
    Bitmap bitmap(width, height);
    // With each texel opaque, Trim finds no clear edge to cut and a piece keeps its full size.
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, 255};
    return bitmap;
}

std::vector<Piece> Cut(const TempFolder& folder, const std::string& name, const std::string& svg) {
    const auto file = folder.Path() / (name + ".svg");
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before ReadSheet opens it.
    std::ofstream(file) << svg;
    const Sheet sheet = ReadSheet(file);
    return CutPieces(name, sheet, Filled(static_cast<int>(sheet.width), static_cast<int>(sheet.height)));
}

// A page is loaded whole: what only one map shows must not ride along on the pages that the other map loads.
TEST(Pages, SpritesOfANamedGroupShareOnlyTheirOwnPages) {
    const TempFolder folder;
    std::vector<std::vector<Piece>> pictures;
    pictures.push_back(Cut(folder, "doors", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
          <view id="shared" viewBox="0 0 32 32"/>
          <view id="snowy" viewBox="32 0 32 32" data-pages="planet"/></svg>)"));
    pictures.push_back(Cut(folder, "outdoors", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"
          data-pages="planet"><view id="pine" viewBox="0 0 32 32"/>
          <view id="hatch" viewBox="32 0 32 32" data-pages="spaceship"/></svg>)"));
    pictures.push_back(Cut(folder, "crate", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)"));
    WriteAtlas(std::move(pictures), folder.Path() / "atlas");
    const auto pages = Index(folder.Path() / "atlas" / "atlas.index").PagesBySprite();

    // Two views from each of the two sheets, and the crate, which goes by its path alone.
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages.at("doors/shared"), pages.at("crate")) << "the folder's common pages";
    EXPECT_EQ(pages.at("doors/snowy"), pages.at("outdoors/pine")) << "one group across sheets; a view takes its root's";
    EXPECT_NE(pages.at("doors/snowy"), pages.at("crate"));
    EXPECT_NE(pages.at("outdoors/hatch"), pages.at("outdoors/pine")) << "a view's own name wins";
    EXPECT_NE(pages.at("outdoors/hatch"), pages.at("crate"));
}

// Pieces of many sizes, which the shelves stack beside and on top of each other: none may cover another.
TEST(Pages, PiecesNeverOverlapAndStayOnTheirPage) {
    const TempFolder folder;
    std::vector<std::vector<Piece>> pictures;
    for (int i = 0; i < 60; ++i) {
        // A tall one in three, and small ones that fit on top of each other beside it.
        const bool tall = i % 3 == 0;
        // For example, 0 gives 120 by 140, 1 gives 34 by 23 and 57 gives 177 by 197.
        const int width = tall ? 120 + i : 30 + i % 5 * 4, height = tall ? 140 + i : 20 + i % 7 * 3;
        // Each piece is a picture of its own, far smaller than half a page, so WriteAtlas gathers
        // all of them and packs them together.
        pictures.push_back({{.path = "piece" + std::to_string(i),
                             .bitmap = Filled(width, height),
                             .extent = {0, 0, double(width), double(height)}}});
    }
    WriteAtlas(std::move(pictures), folder.Path());
    const Index index(folder.Path() / "atlas.index");

    ASSERT_EQ(index.sprites.size(), 60u);
    for (size_t i = 0; i < index.sprites.size(); ++i) {
        const Index::Placed& a = index.sprites[i];
        const auto [width, height] = index.pages.at(a.page);
        EXPECT_TRUE(a.left >= 0 && a.bottom >= 0 && a.right <= width && a.top <= height) << a.path;
        for (size_t j = i + 1; j < index.sprites.size(); ++j) {
            const Index::Placed& b = index.sprites[j];
            // Rectangles that merely touch count as apart.
            const bool apart =
                a.page != b.page || a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.path << " and " << b.path;
        }
    }
}

} // namespace
