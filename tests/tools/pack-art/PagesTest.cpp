#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "Packer.h"
#include "support/TempFolder.h"

namespace {

/// Each sprite's path, by the page it lies on.
std::map<std::string, std::string> PagesOf(const std::filesystem::path& index) {
    std::map<std::string, std::string> pages;
    std::ifstream lines(index);
    std::string page;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "page") page = name;
        if (kind == "sprite") pages[name.substr(1, name.size() - 2)] = page;
    }
    return pages;
}

std::vector<Piece> Cut(const TempFolder& folder, const std::string& name, const std::string& svg) {
    const auto file = folder.Path() / (name + ".svg");
    std::ofstream(file) << svg;
    const Sheet sheet = ReadSheet(file);
    Bitmap bitmap(static_cast<int>(sheet.width), static_cast<int>(sheet.height));
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, 255};
    return CutPieces(name, sheet, bitmap);
}

// A page is loaded whole: what only one map shows must not ride along on the pages that the other map loads.
TEST(Pages, SpritesOfANamedGroupShareOnlyTheirOwnPages) {
    const TempFolder folder;
    const auto pages = [&] {
        std::vector<std::vector<Piece>> pictures;
        pictures.push_back(Cut(folder, "doors", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
              <view id="shared" viewBox="0 0 32 32"/>
              <view id="snowy" viewBox="32 0 32 32" data-pages="planet"/></svg>)"));
        pictures.push_back(Cut(folder, "outdoors", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"
              data-pages="planet"><view id="pine" viewBox="0 0 32 32"/>
              <view id="hatch" viewBox="32 0 32 32" data-pages="spaceship"/></svg>)"));
        pictures.push_back(Cut(folder, "crate", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)"));
        WriteAtlas(std::move(pictures), folder.Path() / "atlas");
        return PagesOf(folder.Path() / "atlas" / "atlas.index");
    }();

    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages.at("doors/shared"), pages.at("crate")) << "the folder's common pages";
    EXPECT_EQ(pages.at("doors/snowy"), pages.at("outdoors/pine")) << "one group across sheets; a view takes its root's";
    EXPECT_NE(pages.at("doors/snowy"), pages.at("crate"));
    EXPECT_NE(pages.at("outdoors/hatch"), pages.at("outdoors/pine")) << "a view's own name wins";
    EXPECT_NE(pages.at("outdoors/hatch"), pages.at("crate"));
}

} // namespace
