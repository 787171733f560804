/*
 * Finds sprites by path in folder atlases, each read on the first request for its folder and kept
 * from then on. The lookups that return sprites and the plain existence test share one search, but
 * only the former report a failure. Reports from here and from other loaders meet in one locked
 * set, which makes each path log and count once.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/resources/Atlas.h"

namespace engine::Resources {
namespace {

std::mutex missingMutex;
std::set<std::string, std::less<>> missing;

std::string_view ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

const Atlas& AtlasOf(std::string_view folder) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    // A folder that gave an empty atlas is kept too, so it is not read again. Map nodes stay in
    // place, so returned references survive later insertions.
    if (const auto known = atlases.find(folder); known != atlases.end()) return known->second;
    return atlases.emplace(folder, ReadAtlas(folder)).first->second;
}

/// A sprite is a file of its folder, or a view of a sheet in the folder above.
SpritePtr FindSprite(std::string_view path) {
    // For "lobby/coins/3" this tries the atlas of "lobby/coins", then that of "lobby".
    for (const std::string_view folder : {ParentOf(path), ParentOf(ParentOf(path))}) {
        const Atlas& atlas = AtlasOf(folder);
        if (const auto found = atlas.find(path); found != atlas.end()) return found->second;
    }
    return nullptr;
}

} // namespace

SpritePtr LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    SpritePtr sprite = FindSprite(path);
    if (!sprite) ReportMissing(path);
    return sprite;
}

bool HasSprite(std::string_view path) {
    return FindSprite(path) != nullptr;
}

std::vector<SpritePtr> LoadFrames(std::string_view prefix) {
    // The size is the next index: with _0, _1 and _3 present, the search for _2 ends it at two
    // frames, unreported.
    std::vector<SpritePtr> frames;
    while (SpritePtr frame = FindSprite(fmt::format("{}_{}", prefix, frames.size()))) frames.push_back(frame);
    if (frames.empty()) ReportMissing(fmt::format("{}_0", prefix));
    return frames;
}

std::vector<SpritePtr> LoadAllSprites(std::string_view sheetOrFolder) {
    std::vector<SpritePtr> sprites;
    if (sheetOrFolder.empty()) return sprites;
    for (const std::string_view folder : {sheetOrFolder, ParentOf(sheetOrFolder)}) {
        for (const auto& [path, sprite] : AtlasOf(folder)) {
            // The parent's atlas also holds sprites outside the sheet, which this leaves out.
            if (ParentOf(path) == sheetOrFolder) sprites.push_back(sprite);
        }
    }
    return sprites;
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto file = PathInside(AssetRoot(), path);
    auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) ReportMissing(path);
    return text;
}

void ReportMissing(std::string_view path) {
    {
        const std::lock_guard lock(missingMutex);
        if (!missing.emplace(path).second) return;
    }
    Log::Warning("Missing asset: {}", path);
}

int MissingCount() {
    const std::lock_guard lock(missingMutex);
    return static_cast<int>(missing.size());
}

} // namespace engine::Resources
