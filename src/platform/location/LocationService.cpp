/*
 * Works out the position from one text setting. Each query asks for the setting and parses it
 * again; the only state kept is whether the service was started, and only `GetStatus` looks at
 * that.
 */
#include "platform/location/LocationService.h"

#include <charconv>
#include <cmath>

#include "engine/Application.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The whole text must be one finite number: "39.9x" fails because parsing stops before the end,
// and "inf" and "nan" parse but are then refused.
std::optional<double> ParseDegrees(std::string_view text) {
    double degrees = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), degrees);
    if (error != std::errc{} || end != text.end() || !std::isfinite(degrees)) return std::nullopt;
    return degrees;
}

} // namespace

std::optional<Coordinates> Coordinates::Parse(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == text.npos) return std::nullopt;
    const auto latitude = ParseDegrees(Trim(text.substr(0, middle)));
    // Everything after the first separator belongs to the second number, so "1,2,3" is refused:
    // "2,3" is not a number.
    const auto longitude = ParseDegrees(Trim(text.substr(middle + 1)));
    if (!latitude || !longitude) return std::nullopt;
    return Coordinates{*latitude, *longitude};
}

bool LocationService::IsEnabledByUser() {
    return !Application::Setting(kSetting).empty();
}

std::optional<Coordinates> LocationService::Configured() {
    return Coordinates::Parse(Application::Setting(kSetting), ',');
}

LocationService::Status LocationService::GetStatus() {
    // Being stopped outranks the setting, so a malformed one shows as `Failed` only after `Start`.
    if (!started_) return Status::Stopped;
    return Configured() ? Status::Running : Status::Failed;
}

LocationService::Fix LocationService::LastData() {
    // Without a usable setting this gives 0, 0, which looks like a real place; `GetStatus` tells
    // the two apart.
    const Coordinates place = Configured().value_or(Coordinates{});
    return {.latitude = static_cast<float>(place.latitude),
            .longitude = static_cast<float>(place.longitude),
            .timestamp = static_cast<double>(Time::UnixMillis() / 1000)};
}
