#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"

namespace engine {

/// The sprites of one art folder, by path.
using Atlas = std::map<std::string, SpritePtr, std::less<>>;

/// Reads the index that tools/pack-art wrote for a folder of assets/art. A folder without pictures is empty.
Atlas ReadAtlas(std::string_view folder);

} // namespace engine
