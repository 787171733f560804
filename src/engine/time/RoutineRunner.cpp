/*
 * Drives coroutines from wait to wait. StartTask wraps a Routine in a shared RoutineState and runs
 * it up to its first wait before returning. Suspend stores the innermost coroutine with its wait,
 * and Step later tests that wait and resumes there. The runner calls Step once a pass, while a
 * finished future steps its waiters directly.
 */
#include "engine/time/RoutineRunner.h"

#include "engine/Runtime.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/time/Future.h"
#include "engine/time/Time.h"

namespace engine {

RoutineState::RoutineState(Ref<Trackable> owner, Routine body)
    : owner_(std::move(owner)), body_(std::move(body)), innermost_(body_.frame_) {
    body_.frame_.promise().routine = this;
}

// A new state counts as stopped, so this also does the first start. A wait for the end of the
// frame has no condition, and Step would take it as over, so it is left to the runner.
void RoutineState::Resume() {
    if (!stopped_) return;
    stopped_ = false;
    Runtime::Current().Routines().Add(shared_from_this());
    if (!wait_.atEndOfFrame) Step();
}

void RoutineState::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    innermost_ = waiter;
    wait_ = std::move(wait);
}

void RoutineState::Step() {
    // stepping_ turns away a nested call, such as from a future that the routine itself finishes.
    if (stepping_ || !IsRunning()) return;
    const auto keepAlive = shared_from_this();
    const Trackable& owner = *owner_;

    stepping_ = true;
    const auto step = [this] {
        if (wait_.isOver && !wait_.isOver()) return;
        // Cleared before resuming, because the coroutine stores its next wait during the call.
        wait_ = {};
        innermost_.resume();
        if (IsFinished()) body_.await_resume();
    };
    if (!Guard("a routine", step, &typeid(owner))) Stop();
    stepping_ = false;
}

void RoutineRunner::Add(std::shared_ptr<RoutineState> routine) {
    // A routine stopped and resumed between two sweeps is still listed, and a second entry would
    // step it twice a pass.
    if (!std::exchange(routine->listed_, true)) routines_.push_back(std::move(routine));
}

void RoutineRunner::Step(bool endOfFrame) {
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i]->WaitsForEndOfFrame() == endOfFrame) routines_[i]->Step();
    }

    // The locals of an abandoned routine are destructed only once the list is whole again.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(routines_, [&](const auto& routine) {
        routine->listed_ = routine->IsRunning();
        if (!routine->listed_) ended.push_back(routine);
        return !routine->listed_;
    });
}

RoutineHandle StartTask(Ref<Trackable> owner, Routine routine) {
    auto state = std::make_shared<RoutineState>(std::move(owner), std::move(routine));
    state->Resume();
    return RoutineHandle(std::move(state));
}

bool RoutineHandle::IsRunning() const {
    return state_ && state_->IsRunning();
}

bool RoutineHandle::IsFinished() const {
    return state_ && state_->IsFinished();
}

void RoutineHandle::Stop() const {
    if (state_) state_->Stop();
}

void RoutineHandle::Resume() const {
    if (state_) state_->Resume();
}

// Passes control to the calling task when an inner one ends. If the routine was stopped meanwhile,
// the caller is parked with an empty wait, and a later Resume goes on from there.
std::coroutine_handle<> detail::TaskPromiseBase::Continuation() const noexcept {
    if (!caller) return std::noop_coroutine();
    if (routine->IsRunning()) return caller;
    routine->Suspend(caller, {});
    return std::noop_coroutine();
}

void detail::FutureStateBase::Await(RoutineState& routine, std::coroutine_handle<> waiter) {
    routine.Suspend(waiter, {[self = shared_from_this()] { return self->done; }});
    waiters.push_back(routine.weak_from_this());
}

void detail::FutureStateBase::Finish() {
    // Stepping a waiter clears its wait, which may hold the last reference to this state.
    const auto keepAlive = shared_from_this();
    done = true;
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (const auto routine = waiter.lock()) routine->Step();
    }
}

void Wait::Suspend(RoutineState& routine, std::coroutine_handle<> waiter) {
    routine.Suspend(waiter, *this);
}

// The condition is first asked in a later frame: made in frame 7, the wait is over in frame 8 at
// the earliest.
Wait Until(std::function<bool()> condition) {
    return {[frame = Time::FrameCount(), condition = std::move(condition)] {
        return Time::FrameCount() > frame && condition();
    }};
}

Wait NextFrame() {
    return Until([] { return true; });
}

Wait Seconds(float seconds) {
    return Until([end = Time::Now() + seconds - Time::kTolerance] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Until([end = Time::RealNow() + seconds - Time::kTolerance] { return Time::RealNow() >= end; });
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

} // namespace engine
