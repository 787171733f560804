#pragma once

#include <deque>
#include <optional>

#include "platform/voice/Sound.h"

namespace voice {

/// Turns one speaker's frames, which arrive in order but unevenly, into an even stream a little behind them.
class JitterBuffer {
public:
    /// How long speech is held back when it begins, or after it ran dry.
    static constexpr int kDelayFrames = 3;
    /// Past this backlog the oldest goes, so that a stall does not leave the speaker late for good.
    static constexpr size_t kMaxFrames = 15;

    void Push(const Frame& frame) {
        if (frames_.size() >= kMaxFrames) frames_.pop_front();
        frames_.push_back(frame);
    }

    /// Call it once for each frame that is due.
    std::optional<Frame> Pop() {
        if (frames_.empty()) {
            waited_ = 0;
            return std::nullopt;
        }
        if (waited_ < kDelayFrames) {
            ++waited_;
            return std::nullopt;
        }
        const Frame frame = frames_.front();
        frames_.pop_front();
        return frame;
    }

private:
    std::deque<Frame> frames_;
    int waited_ = 0;
};

} // namespace voice
