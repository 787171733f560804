#pragma once

#include "engine/scene/FirstValues.h"

/// What a port of the lower ranks holds: the operations that a feature above plugs in when the game is put together,
/// all null until then and again once the runtime ends. A port's own calls say what each does without them.
template <class Operations>
class Port {
public:
    static void PlugIn(const Operations& operations) { Plugged() = operations; }

protected:
    static Operations& Plugged() {
        static Operations operations{};
        static const engine::FirstValues firsts{engine::Lifetime::Runtime, operations};
        return operations;
    }
};
