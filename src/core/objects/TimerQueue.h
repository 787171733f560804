#pragma once

#include <memory>
#include <vector>

#include "core/singletons/Singleton.h"
#include "core/threading/Tasks.h"

class TimerBase;

/// The timers of the `GAObject`s. A negative `repeat_times` means for ever, and 0 adds nothing.
/// A timer that is added during a tick waits for the next one; a callback's exception ends the tick.
class TimerQueue : public Singleton<TimerQueue> {
public:
    void AddTimer(float time_delay, VoidFuncVoid cb, int repeat_times = 1);
    /// In logic steps.
    void AddTimerMSI(int fps_delay, VoidFuncVoid cb, int repeat_times = 1);
    /// In seconds, cut down to whole logic steps.
    void AddTimerMS(float time_delay, VoidFuncVoid cb, int repeat_times = 1);

    /// Once a frame, for the timers that count seconds.
    void Tick();
    /// Once a logic step, for the others.
    void TickMS();
    void Clear();

private:
    std::vector<std::shared_ptr<TimerBase>> listMs_;
    std::vector<std::shared_ptr<TimerBase>> list_;
};
