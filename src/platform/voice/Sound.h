#pragma once

#include <array>
#include <cstdint>

#include "protocol/VoiceWire.h"

namespace voice {

using Result = protocol::VoiceResult;

inline constexpr int kSampleRate = 16'000;
inline constexpr int kFrameSamples = kSampleRate / protocol::kVoiceFramesPerSecond;

/// A fiftieth of a second in one channel: the unit in which voice is captured, coded, sent and played.
using Frame = std::array<int16_t, kFrameSamples>;

/// How loud it is, from 0 to 100.
int LevelOf(const Frame& frame);
/// Adds `frame` to `mix`, clipping at full scale.
void MixInto(Frame& mix, const Frame& frame);

/// Says when the next frame is due, by the game's real time since it was made.
class Metronome {
public:
    Metronome();
    /// True once for each frame. After a long stall it skips ahead.
    bool Tick();

private:
    double nextAt_;
};

} // namespace voice
