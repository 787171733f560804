/*
 * Calls stay in one list until they are cancelled or, without a period, made. Run picks those that
 * are due, sorts them by time and makes each through Guard. Cancelling just empties the action, so
 * it can happen from inside a running call; the entry leaves the list at the end of Run.
 */
#include "engine/time/Timers.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/time/Time.h"

namespace engine {

std::weak_ptr<Timers::Call> Timers::Add(Action action, float delay, float period) {
    return calls_.emplace_back(std::make_shared<Call>(std::move(action), Time::Now() + delay, period));
}

void Timers::Cancel(const Action& action) {
    for (const auto& call : calls_) {
        if (call->action == action) call->action = nullptr;
    }
}

void Timers::CancelOwnedBy(const Trackable* owner) {
    for (const auto& call : calls_) {
        if (call->action.IsOwnedBy(owner)) call->action = nullptr;
    }
}

bool Timers::IsPending(const Action& action) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->action && call->action == action; });
}

void Timers::Run() {
    const double now = Time::Now();
    std::vector<std::shared_ptr<Call>> due;
    std::ranges::copy_if(calls_, std::back_inserter(due),
                         [&](const auto& call) { return call->due <= now + Time::kTolerance; });
    std::ranges::stable_sort(due, {}, &Call::due);

    for (const auto& call : due) {
        // A single call gives up its action before it runs, so it is no longer pending by then. A
        // repeating one runs a copy, which a Cancel from inside leaves intact.
        const Action action = call->period > 0 ? call->action : std::exchange(call->action, nullptr);
        // Missed periods are dropped: due at 1 with a period of 0.5, a call made at 3 is next due
        // at 3, not 1.5.
        call->due = std::max(call->due + call->period, now);
        Guard("a timer", action);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->action; });
}

bool TimerHandle::IsPending() const {
    const auto call = call_.lock();
    return call && call->action;
}

void TimerHandle::Cancel() const {
    if (const auto call = call_.lock()) call->action = nullptr;
}

TimerHandle CallAfter(float seconds, Action action) {
    return CallEvery(seconds, 0, std::move(action));
}

TimerHandle CallEvery(float delay, float period, Action action) {
    return TimerHandle(Runtime::Current().Calls().Add(std::move(action), delay, period));
}

} // namespace engine
