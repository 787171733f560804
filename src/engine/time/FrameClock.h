#pragma once

#include <cstdint>

#include "engine/base/Clock.h"

namespace engine {

/// Turns the injected clock into frames and fixed steps. The game reads it through `Time`.
struct FrameClock {
    explicit FrameClock(const Clock& source) : source(source), origin(source.Seconds()) {}

    void BeginFrame();
    /// Enters the next fixed step, or leaves the last one and answers false.
    bool NextFixedStep();

    const Clock& source;
    double origin;
    double now = 0;
    double realNow = 0;
    double fixedBacklog = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
};

} // namespace engine
