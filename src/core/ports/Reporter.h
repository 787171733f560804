#pragma once

#include <string_view>

#include "core/ports/Port.h"

/// The one call through which the game sends an analytics event. The analytics host plugs itself in when it wakes;
/// the game itself never names it.
class Reporter : public Port<void (*)(std::string_view ev)> {
public:
    /// Dropped without a trace until the analytics host has started.
    static void Event(std::string_view ev);
};
