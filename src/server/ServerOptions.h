#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "protocol/MatchEnums.h"
#include "server/ServerLimits.h"
#include "server/match/Role.h"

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
    /// A setting of the same name overrides each of them.
    ServerLimits limits;

    // What the match side otherwise draws at random.
    std::optional<int64_t> seed;
    std::optional<E_MapType> map;
    /// Dealt to the people in seat order, and what is left over to the bots. See `ParseRoles`.
    std::vector<Role> deal;
    /// The bots stand still and do nothing, so that a test can stage its own scene.
    bool idleBots = false;
};

} // namespace server
