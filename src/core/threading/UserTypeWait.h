#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <thread>

#include "core/threading/Tasks.h"
#include "engine/time/Routine.h"

namespace Engine::Base::Async {

using BoolFuncVoid = std::function<bool()>;
using ::VoidFuncVoid;

/// Something that a routine can `co_await`. It is asked at once and then in every frame; this one is over at once.
class UserTypeWait {
public:
    virtual ~UserTypeWait() = default;

    /// True while the wait goes on.
    virtual bool Loop() { return false; }

    bool await_ready() { return !Loop(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        engine::Until([this] { return !Loop(); }).await_suspend(waiter);
    }
    void await_resume() const {}
};

/// Waits while a callback answers true.
class WaitForLambada : public UserTypeWait {
public:
    explicit WaitForLambada(BoolFuncVoid cb) : cb_(std::move(cb)) {}
    bool Loop() override { return cb_ && cb_(); }

private:
    BoolFuncVoid cb_;
};

/// Starts a job on a thread of its own and waits for its end; a job that throws has ended too. Dropping the wait
/// waits for the job, so the job may use what the waiting routine holds.
class WaitForThreadJob : public UserTypeWait {
public:
    explicit WaitForThreadJob(VoidFuncVoid job)
        : thread_([this, job = std::move(job)] {
              RunLoggingErrors("WaitForThreadJob", job);
              isDone_ = true;
          }) {}
    bool Loop() override { return !isDone_; }

private:
    std::atomic<bool> isDone_ = false;
    std::jthread thread_;
};

} // namespace Engine::Base::Async
