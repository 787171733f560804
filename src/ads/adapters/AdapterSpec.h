#pragma once

#include <cstdint>
#include <string_view>

#include "ads/EADSDKType.h"

/// All that differs between the adapters on this side of the bridge.
struct AdapterSpec {
    enum Trait : uint16_t {
        /// Binds only where there is an activity, calls the debug switch only to turn it on, and warns of a failure.
        kWaryInit = 1 << 0,
        /// Binds with an application id and a key, and once more when it starts.
        kTwoKeys = 1 << 1,
        /// One placement id, commas and all, and no rotation.
        kOnePlacement = 1 << 2,
        kLoadsWithMode = 1 << 3,
        kLoadsWithUser = 1 << 4,
        /// Asked to show when nothing is ready, it loads.
        kShowsOrLoads = 1 << 5,
        kRaisesLoadOk = 1 << 6,
        /// A close after a completion posts a reward request.
        kRequestsReward = 1 << 7,
        kSkipCompletes = 1 << 8,
        /// Its close is only logged.
        kSilentClose = 1 << 9,
        /// Shows no more after five closes.
        kLimitedCloses = 1 << 10,
        kAlwaysLogsInit = 1 << 11,
    };

    /// What goes with the manager's events. An empty `loadFailed` passes the network's own text on.
    struct EventTexts {
        std::string_view shown, closed, completed, loadFailed;
    };
    /// `{}` is the adapter's name. `load` and `show` announce those calls; the others stand before a failure's message.
    struct LogTexts {
        std::string_view load, show;
        std::string_view initError = "{} init error: ";
        std::string_view loadError = "{} ADLoad Error: ";
        std::string_view showError = "{} ADShow Error:";
        std::string_view readyError = "{} HasCached Error:";
    };
    /// What a debug build logs for each message; an empty label stands for the message's name.
    struct DebugLabels {
        std::string_view loaded, shown, clicked, closed, completed;
    };

    /// Throws for a type that has no adapter.
    static const AdapterSpec& Of(EADSDKType type);

    bool Has(Trait trait) const { return traits & trait; }

    EADSDKType type;
    EADStyle style;
    /// Begins the names of the settings that hold its built-in keys.
    std::string_view network;
    /// The last argument of `bind`, where the network takes one.
    std::string_view appName;
    int traits = 0;
    EventTexts texts;
    LogTexts logs;
    DebugLabels labels;
};
