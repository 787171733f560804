#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

/// The built assets, by path. No path leads out of the asset root. What is missing gives none, and is logged and
/// counted once. Loading a sprite reads no pixels: they follow when it is first drawn.
namespace engine::Resources {

/// "lobby/title" for assets/art/lobby/title.svg. An empty path means "no picture" and is not counted.
SpritePtr LoadSprite(std::string_view path);
bool HasSprite(std::string_view path);
/// The frames "<prefix>_0", "<prefix>_1" and so on, up to the first gap.
std::vector<SpritePtr> LoadFrames(std::string_view prefix);
/// Every sprite of one sheet or directly in one folder, ordered by path. None is no error.
std::vector<SpritePtr> LoadAllSprites(std::string_view sheetOrFolder);

/// A whole file by its path under the asset root, such as "text/emoji.txt".
std::optional<std::string> LoadText(std::string_view path);

/// For the loaders of other kinds of asset.
void ReportMissing(std::string_view path);
int MissingCount();

} // namespace engine::Resources
