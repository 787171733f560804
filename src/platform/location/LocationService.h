#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/FirstValues.h"

/// In degrees.
struct Coordinates {
    double latitude = 0, longitude = 0;

    /// Two decimal numbers around `separator`.
    static std::optional<Coordinates> Parse(std::string_view text, char separator);
};

/// The device's position. A desktop has no receiver, so it is the setting "location", such as "39.9,116.4". Without
/// that the service is off, and with a malformed one it fails.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    struct Fix {
        float latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0;
        /// In Unix seconds.
        double timestamp = 0;
    };

    static constexpr std::string_view kSetting = "location";

    static bool IsEnabledByUser();
    static std::optional<Coordinates> Configured();

    static void Start() { started_ = true; }
    static void Stop() { started_ = false; }
    static Status GetStatus();
    static Fix LastData();

private:
    static inline bool started_ = false;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, started_};
};
