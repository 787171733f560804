/*
 * Measures and mixes frames of sound, and keeps the beat at which frames are due.
 */
#include "platform/voice/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace voice {
namespace {

/// Level 0 is this many decibels below full scale.
constexpr double kLevelRange = 60;
constexpr double kLongestCatchUp = 0.3;

} // namespace

int LevelOf(const Frame& frame) {
    // Starts at 1 so that a silent frame does not take the logarithm of zero.
    double energy = 1;
    for (const double sample : frame) energy += sample * sample;
    const double decibels = 20 * std::log10(std::sqrt(energy / kFrameSamples) / INT16_MAX);
    // Half the range, 30 decibels below full scale, gives 100 * (1 - 0.5) = 50.
    return std::clamp(static_cast<int>(100 * (1 + decibels / kLevelRange)), 0, 100);
}

void MixInto(Frame& mix, const Frame& frame) {
    std::ranges::transform(mix, frame, mix.begin(),
                           [](int a, int b) { return static_cast<int16_t>(std::clamp(a + b, INT16_MIN, INT16_MAX)); });
}

Metronome::Metronome() : nextAt_(engine::Time::RealNow()) {}

bool Metronome::Tick() {
    const double now = engine::Time::RealNow();
    if (now < nextAt_) return false;
    // Counts on from the time that was due, not from now, so small delays do not add up. After a
    // 5-second stall only the last 0.3 seconds are made up, in quick ticks.
    nextAt_ = std::max(nextAt_, now - kLongestCatchUp) + 1.0 / protocol::kVoiceFramesPerSecond;
    return true;
}

} // namespace voice
