#pragma once

#include <variant>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {
namespace detail {

struct FutureStateBase : std::enable_shared_from_this<FutureStateBase> {
    void Await(RoutineState& routine, std::coroutine_handle<> waiter);
    void Finish();

    bool done = false;
    std::exception_ptr error;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

template <class T>
struct FutureState : FutureStateBase {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
};

} // namespace detail

/// A result that comes later, such as a download or a server's reply. `co_await` gives it, or throws its error.
template <class T>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    /// Only once it is done.
    T Result() const {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return state_->value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        state_->Await(*waiter.promise().routine, waiter);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::FutureState<T>> state_;
};

/// The giving end of a `Future`, for the main thread. The first answer counts. Waiting routines resume inside that
/// call, so a reply is acted on before the messages that follow it.
template <class T>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(state_); }

    void Resolve(typename detail::FutureState<T>::Value value = {}) const {
        if (state_->done) return;
        state_->value = std::move(value);
        state_->Finish();
    }

    void Reject(std::exception_ptr error) const {
        if (state_->done) return;
        state_->error = std::move(error);
        state_->Finish();
    }

private:
    std::shared_ptr<detail::FutureState<T>> state_ = std::make_shared<detail::FutureState<T>>();
};

} // namespace engine
