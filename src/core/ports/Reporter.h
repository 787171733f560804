#pragma once

#include <string_view>

#include "engine/scene/FirstValues.h"

/// The one call through which the game sends an analytics event. The analytics host plugs itself in when it wakes;
/// the game itself never names it.
class Reporter {
public:
    using Sink = void (*)(std::string_view ev);

    /// Dropped without a trace until the analytics host has started.
    static void Event(std::string_view ev);

    /// Where events go from now on. The sink itself drops what arrives while its host is not running.
    static void PlugIn(Sink sink) { sink_ = sink; }

private:
    static inline Sink sink_ = nullptr;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, sink_};
};
