#pragma once

#include <vector>

#include "engine/time/Routine.h"

namespace engine {

/// One started routine: its chain of tasks and what the innermost is waiting for.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Ref<Trackable> owner, Routine body);

    bool IsRunning() const { return !stopped_ && !IsFinished() && owner_; }
    bool IsFinished() const { return body_.frame_.done(); }
    bool WaitsForEndOfFrame() const { return wait_.atEndOfFrame; }

    void Stop() { stopped_ = true; }
    void Resume();
    void Suspend(std::coroutine_handle<> waiter, Wait wait);
    /// Runs to the next wait, if the present one is over.
    void Step();

private:
    friend class RoutineRunner;

    Ref<Trackable> owner_;
    Routine body_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    bool stopped_ = true;
    bool stepping_ = false;
    bool listed_ = false;
};

/// Resumes the waiting routines, in the order they were started.
class RoutineRunner {
public:
    void Add(std::shared_ptr<RoutineState> routine);
    void Run() { Step(false); }
    void RunEndOfFrame() { Step(true); }
    void Clear() { std::exchange(routines_, {}); }

private:
    void Step(bool endOfFrame);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace engine
