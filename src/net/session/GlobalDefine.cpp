/*
 * Builds the addresses of the configuration documents from the server setting, the build's version
 * and its distribution channel.
 */
#include "net/session/GlobalDefine.h"

#include <fmt/core.h>

#include "engine/Application.h"

std::string Model::DevConfig::GetVersion() {
    return fmt::format("{:.2f}", Version);
}

namespace GlobalDefine {
namespace {

// With version 1.5 and channel 3, the static document is
// ClientConfig/1.50/ClientStaticConfig_3.json under the base address, which already brings the
// separating slash.
std::string DocumentUrl(std::string_view name) {
    return fmt::format("{}ClientConfig/{}/{}_{}.json", GetURLPre(), Model::DevConfig::GetVersion(), name,
                       Model::DevConfig::DownloadSources);
}

} // namespace

std::string GetURLPre() {
    const std::string base = engine::Application::Setting(kServerSetting);
    return base.ends_with('/') ? base : base + '/';
}

std::string GetClientStaticConfigUrl() {
    return DocumentUrl("ClientStaticConfig");
}

std::string GetClientDynamicConfigUrl() {
    return DocumentUrl("ClientDynamicConfig");
}

} // namespace GlobalDefine
