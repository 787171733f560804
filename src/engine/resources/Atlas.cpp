#include "engine/resources/Atlas.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <lz4.h>

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

/// A page is its rows, the bottom first, in bands that are each one LZ4 block: the file starts with the rows in a
/// band, and each band with its length in bytes. A page that cannot be read comes out clear.
void ReadPage(const std::filesystem::path& file, PixelSize size, const Texture::Rows& give) {
    std::ifstream in(file, std::ios::binary);
    const auto number = [&] {
        uint32_t value = 0;
        in.read(reinterpret_cast<char*>(&value), sizeof value);
        return in ? value : 0;
    };
    const int bandRows = static_cast<int>(std::min<uint32_t>(number(), size.y));
    const size_t rowBytes = static_cast<size_t>(size.x) * kBytesPerPixel;
    std::vector<uint8_t> band(rowBytes * std::max(bandRows, 1));
    std::vector<char> packed;
    bool broken = bandRows <= 0;
    if (broken) Resources::ReportMissing(file.string());
    for (int row = 0; row < size.y;) {
        const int rows = std::min(std::max(bandRows, 1), size.y - row);
        const std::span pixels = std::span(band).first(rows * rowBytes);
        if (!broken) {
            const int bound = LZ4_compressBound(static_cast<int>(pixels.size()));
            packed.resize(std::min<uint32_t>(number(), bound));
            in.read(packed.data(), std::ssize(packed));
            broken = !in || LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()),
                                                static_cast<int>(packed.size()),
                                                static_cast<int>(pixels.size())) != std::ssize(pixels);
            if (broken) Resources::ReportMissing(file.string());
        }
        if (broken) std::ranges::fill(pixels, 0);
        give(rows, pixels);
        row += rows;
    }
}

TexturePtr ParsePage(std::istream& index, const std::filesystem::path& folder) {
    std::string name;
    TextureOptions options;
    index >> name >> options.size.x >> options.size.y;
    return std::make_shared<Texture>(options, Texture::BandLoader([file = folder / name, options](const auto& give) {
                                         ReadPage(file, options.size, give);
                                     }));
}

SpritePtr ParseSprite(std::istream& index, const TexturePtr& page) {
    Sprite sprite{.texture = page};
    Vec2 corner, extent;
    SliceBorder& border = sprite.border;
    index >> std::quoted(sprite.path) >> corner.x >> corner.y >> extent.x >> extent.y >> sprite.size.x >>
        sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >> border.left >> border.top >> border.right >>
        border.bottom >> sprite.opaque >> sprite.shown.min.x >> sprite.shown.min.y >> sprite.shown.max.x >>
        sprite.shown.max.y;
    // Indexes from before cores, or outlines, end the line here.
    std::string rest;
    std::getline(index, rest);
    std::istringstream more(rest);
    more >> sprite.core.min.x >> sprite.core.min.y >> sprite.core.max.x >> sprite.core.max.y;
    constexpr size_t kMostCorners = 8;
    size_t corners = 0;
    if (more >> corners && corners >= 3 && corners <= kMostCorners) {
        sprite.outline.resize(corners);
        for (Vec2& corner : sprite.outline) more >> corner.x >> corner.y;
        if (!more) sprite.outline.clear();
    }
    sprite.uv = {corner / Vec2(page->Size()), (corner + extent) / Vec2(page->Size())};
    return std::make_shared<Sprite>(std::move(sprite));
}

/// The build draws the pictures once at the density that a window 1080 pixels high shows, and once at two thirds of
/// it: a smaller window would only filter the extra texels away, at the cost of their memory and of mipmaps. Chosen
/// once, by the first window's height.
const std::string& ArtSet() {
    constexpr float kSmallWindow = 720;
    static const std::string set = [] {
        const bool small = Runtime::Exists() && Application::ScreenSize().y <= kSmallWindow;
        return small && std::filesystem::is_directory(AssetRoot() / "art-720") ? "art-720" : "art";
    }();
    return set;
}

} // namespace

Atlas ReadAtlas(std::string_view folder) {
    Atlas atlas;
    const auto file = PathInside(AssetRoot(), ArtSet() + "/" + std::string(folder) + "/atlas.index");
    if (!file) return atlas;

    std::ifstream index(*file);
    TexturePtr page;
    for (std::string kind; index >> kind;) {
        if (kind == "page") {
            page = ParsePage(index, file->parent_path());
        } else if (kind == "sprite" && page) {
            const SpritePtr sprite = ParseSprite(index, page);
            atlas.emplace(sprite->path, sprite);
        }
    }
    return atlas;
}

} // namespace engine
