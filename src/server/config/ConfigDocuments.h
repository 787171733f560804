#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Settings.h"

namespace engine {
class Clock;
}

namespace server {

/// The two configuration documents that clients download, read afresh from their files for each request.
///
/// Inside any string value these placeholders are filled in:
///   ${host}                 the server's numeric host, as the client reached it
///   ${http}                 the base address, http://host:port/
///   ${realm}                the realm's host:port
///   ${voice}                the voice relay's host:port
///   ${date:-3}              the local date that many days from now, as 2026-01-31
///   ${date:+7:%Y/%m/%d %T}  the same in a `strftime` format
///   ${month:+1}             the first moment of the month that many from now; it takes a format too
///   ${setting:KEY}          a value from the settings
/// A string that is nothing but one placeholder in the format %s becomes a number.
class ConfigDocuments {
public:
    /// The server as one client sees it.
    struct Address {
        std::string host;
        uint16_t httpPort = 0;
        uint16_t realmPort = 0;
        uint16_t voicePort = 0;

        std::string BaseUrl() const;
    };

    ConfigDocuments(std::filesystem::path folder, engine::Settings settings, const engine::Clock& clock);

    // Both throw `std::runtime_error`, naming the file or the placeholder at fault.

    /// `static.json`.
    std::string Static(const Address& address) const;
    /// Every `remote/*.json` merged into one object, in the order of their names, so that each feature keeps a file.
    std::string Remote(const Address& address) const;

    /// The settings that the documents in `folder` name in their placeholders, which are the host's to set.
    static std::vector<std::string> SettingsNamedIn(const std::filesystem::path& folder);

private:
    class Filler;

    std::filesystem::path folder_;
    engine::Settings settings_;
    const engine::Clock& clock_;
};

} // namespace server
