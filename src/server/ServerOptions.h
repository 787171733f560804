#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "protocol/MatchEnums.h"

namespace server {

struct ServerOptions {
    /// A numeric address.
    std::string listen = "127.0.0.1";
    /// The HTTP port; 0 takes any. Clients learn the other ports through it.
    uint16_t port = 0;
    /// Where accounts are kept. Without one they last as long as the server.
    std::filesystem::path dataFolder;
    /// Holds `static.json`, `remote/` and the web pages of `pages/`.
    std::filesystem::path configFolder = engine::AssetRoot() / "config";
    engine::Settings settings = engine::Settings::Shipped();

    // What the match side otherwise draws at random.
    std::optional<int64_t> seed;
    std::optional<E_MapType> map;
    /// Dealt to a human player.
    std::optional<EnumType::OccupationType> occupation;
};

} // namespace server
