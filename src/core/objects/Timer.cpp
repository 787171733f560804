/*
 * Advances timers and fires them when due.
 */
#include "core/objects/Timer.h"

#include "engine/time/Time.h"

void TimerBase::Fire() {
    if (cb) cb();
    ++repeat_times_current;
    if (repeat_times >= 0 && repeat_times_current >= repeat_times) SetInValid();
}

void Timer::Tick() {
    // With a delay of 1 and frames of 0.5, two ticks add up and the third fires.
    if (current < delay) {
        current += engine::Time::Delta();
        return;
    }
    Fire();
    current = 0;
}

bool TimerMS::Init() {
    // A delay of 3 fires on every third tick.
    tick.SetMax(delay);
    return true;
}

void TimerMS::Tick() {
    if (tick.Tick()) return;
    Fire();
    tick.Reset();
}
