#pragma once

#include <string>

#include "engine/scene/FirstValues.h"
#include "protocol/Version.h"

namespace Model {

/// What identifies this build to the servers.
struct DevConfig {
    /// `Version` with two decimals.
    static std::string GetVersion();

    static inline float Version = protocol::kVersion;
    static inline int DownloadSources = 3; ///< The distribution channel.
    static inline int VersionCode = 20;
    static inline int ChatType = 1;
    static inline bool EnableMicrophone = true;
    static inline bool EnableVoice = true;
    static inline const engine::FirstValues firsts_{
        engine::Lifetime::Runtime, Version, DownloadSources, VersionCode, ChatType, EnableMicrophone, EnableVoice};
};

} // namespace Model

/// The addresses of the configuration documents.
namespace GlobalDefine {

/// The setting that holds the configuration server's base address.
inline constexpr char kServerSetting[] = "server";

/// Ends with a slash.
std::string GetURLPre();
std::string GetClientStaticConfigUrl();
std::string GetClientDynamicConfigUrl();

} // namespace GlobalDefine
