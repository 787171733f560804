#pragma once

#include <vector>

#include "engine/scene/Callback.h"

namespace engine {

/// Delayed and repeating calls, on scaled time. They run while their owner lives, active or not.
class Timers {
public:
    struct Call {
        Action action;
        double due = 0;
        float period = 0; // 0 for a call that runs once.
    };

    std::weak_ptr<Call> Add(Action action, float delay, float period);
    void Cancel(const Action& action);
    void CancelOwnedBy(const Trackable* owner);
    bool IsPending(const Action& action) const;

    void Run();

private:
    std::vector<std::shared_ptr<Call>> calls_;
};

/// Controls a delayed or repeating call. Dropping the handle leaves the call pending.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<Timers::Call> call) : call_(std::move(call)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<Timers::Call> call_;
};

TimerHandle CallAfter(float seconds, Action action);
/// First after `delay`, then every `period`, at most once a frame.
TimerHandle CallEvery(float delay, float period, Action action);

} // namespace engine
