#pragma once

#include "core/objects/Counter.h"
#include "core/objects/GAObject.h"
#include "core/threading/Tasks.h"
#include "core/util/Util.h"

/// A repeating callback of the `TimerQueue`. It turns invalid with its last firing.
class TimerBase : public GAObject {
public:
    virtual void Tick() {}

    VoidFuncVoid cb;
    /// Negative for ever.
    int repeat_times = 1;
    int repeat_times_current = 0;

protected:
    /// A firing whose callback throws is not counted.
    void Fire();
};

/// Counts scaled seconds. It fires on the tick after the one that reached its delay.
class Timer : public TimerBase {
public:
    void Tick() override;

    float current = 0;
    float delay = 0;
};

/// Counts ticks, each of which stands for one logic step.
class TimerMS : public TimerBase {
public:
    bool Init() override;
    void Tick() override;

    Counter tick = Counter::Create(Util::fpsi);
    int delay = 0;
};
