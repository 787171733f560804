#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

class RoutineState;

/// What a routine waits for. Made by the functions below and by `Future`.
struct Wait {
    std::function<bool()> isOver;
    bool atEndOfFrame = false;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(*waiter.promise().routine, waiter);
    }
    void await_resume() const {}

    void Suspend(RoutineState& routine, std::coroutine_handle<> waiter);
};

// Each of these lasts at least until the next frame.
Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);
/// After this frame is drawn.
Wait EndOfFrame();

namespace detail {

struct TaskPromiseBase {
    /// Hands control back to the task that awaited this one.
    struct Return {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
            return task.promise().Continuation();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    std::coroutine_handle<> Continuation() const noexcept;

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

/// A coroutine that does nothing until it is awaited by another or started as a routine.
/// Take its parameters by value: it outlives the call that made it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend class RoutineState;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

/// Controls a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    bool IsFinished() const;
    /// Stopped, with no other handle left that could resume it.
    bool IsAbandoned() const { return !IsRunning() && state_.use_count() == 1; }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Goes on from the wait that it was stopped in: at once, when that wait is over.
    void Resume() const;

private:
    std::shared_ptr<RoutineState> state_;
};

/// Runs `routine` up to its first wait, and from then on while `owner` lives, active or not.
/// Components mostly want `Component::StartRoutine`, which also ends when their object is deactivated.
RoutineHandle StartTask(Ref<Trackable> owner, Routine routine);

} // namespace engine
