#pragma once

#include <string_view>

/// The one call through which the game sends an analytics event.
class Reporter {
public:
    /// Dropped without a trace until the analytics host has started.
    static void Event(std::string_view ev);
};
