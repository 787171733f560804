/*
 * Keeps timers in two lists, one ticked by frames and one by logic steps, and drops those that
 * have turned invalid after each round.
 */
#include "core/objects/TimerQueue.h"

#include "core/objects/Timer.h"
#include "engine/base/Checked.h"

namespace {

using Timers = std::vector<std::shared_ptr<TimerBase>>;

template <class Kind>
void Add(Timers& timers, decltype(Kind::delay) delay, VoidFuncVoid cb, int repeatTimes) {
    if (repeatTimes == 0) return;
    const auto timer = GAObject::New<Kind>();
    timer->delay = delay;
    timer->cb = std::move(cb);
    timer->repeat_times = repeatTimes;
    // `Init` must follow the delay, which `TimerMS` copies into its counter there.
    timer->Init();
    timers.push_back(timer);
}

void TickAll(Timers& timers) {
    // The count is fixed beforehand, so timers added by callbacks wait. Erasing comes after the
    // loop to keep the positions steady.
    for (int i = 0, count = engine::Count(timers); i < count; ++i) engine::At(timers, i)->Tick();
    std::erase_if(timers, [](const auto& timer) { return timer->IsInValid(); });
}

} // namespace

void TimerQueue::AddTimer(float time_delay, VoidFuncVoid cb, int repeat_times) {
    Add<Timer>(list_, time_delay, std::move(cb), repeat_times);
}

void TimerQueue::AddTimerMSI(int fps_delay, VoidFuncVoid cb, int repeat_times) {
    Add<TimerMS>(listMs_, fps_delay, std::move(cb), repeat_times);
}

void TimerQueue::AddTimerMS(float time_delay, VoidFuncVoid cb, int repeat_times) {
    // The fraction is cut off: if a step were 0.25 seconds, 0.9 would give 3 steps.
    AddTimerMSI(static_cast<int>(time_delay / Util::deltaTime), std::move(cb), repeat_times);
}

void TimerQueue::Tick() {
    TickAll(list_);
}

void TimerQueue::TickMS() {
    TickAll(listMs_);
}

void TimerQueue::Clear() {
    listMs_.clear();
    list_.clear();
}
