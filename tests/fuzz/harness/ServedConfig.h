/*
 * Renders the remote document from the config assets and the shipped settings, and parses it into
 * JSON that keeps its keys in order.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "server/config/ConfigDocuments.h"

/// The remote configuration as our server gives it.
inline nlohmann::ordered_json ServedConfig() {
    const engine::ManualClock clock;
    const server::ConfigDocuments documents(engine::AssetRoot() / "config", engine::Settings::Shipped(), clock);
    return nlohmann::ordered_json::parse(documents.Remote({.host = "127.0.0.1"}));
}
