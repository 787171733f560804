#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

/// The state behind a `Tween`. A value has `begin`, a sequence has `steps`, and a pause or a call has neither.
struct Track {
    struct Step {
        double start;
        std::shared_ptr<Track> track;
    };

    bool IsRunning() const { return !finished && !killed && target; }
    bool IsEndless() const { return laps < 0; }
    /// With its delay and all its laps; one lap of an endless track.
    double TotalDuration() const { return delay + duration * std::max(laps, 1); }

    void Insert(double start, std::shared_ptr<Track> step);
    /// Plays on to `time`, counted from before the delay.
    void Seek(double time);
    void Complete();
    void Kill();

    Ref<const Trackable> target;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int laps = 1;
    bool pingPong = false;
    bool realTime = false;
    /// Reads the starting value and gives `show`.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> show;
    std::vector<Step> steps;
    Action onComplete;

    int lapsDone = 0;
    bool inSequence = false;
    bool finished = false;
    bool killed = false;

private:
    void ShowLapAt(double time);
    void RewindSteps();
};

} // namespace engine
