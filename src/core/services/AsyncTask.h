#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "core/bus/Payload.h"
#include "core/services/C0.h"

namespace Korvane::Framework {

class ServiceCenter;

/// One step of a chain that the `ServiceCenter` advances until it `IsDone`. Hold it by `shared_ptr`.
///
///     download->Then(Unpack)->Then(Show)->Start(*ServiceCenter::Center());
class AsyncTask : public C0, public std::enable_shared_from_this<AsyncTask> {
public:
    using Ptr = std::shared_ptr<AsyncTask>;

    /// What a handler answers: a value for the next step's `Result`, or a task to run in that step's place.
    struct Outcome {
        Outcome() = default;
        template <class T>
        Outcome(T answer) {
            if constexpr (std::convertible_to<T, Ptr>) {
                task = std::move(answer);
            } else {
                value = std::move(answer);
            }
        }

        Ptr task;
        Payload value;
    };
    using Handler = std::function<Outcome(AsyncTask&)>;

    /// Steps one task.
    struct Executer {
        /// True while the task goes on.
        bool Advance() const;
        Ptr task;
    };

    /// Runs `handler` on the main thread when this task is done. Returns the step that takes the handler's outcome;
    /// holding that keeps the chain before it alive.
    Ptr Then(Handler handler);
    /// Starts this task's chain from its first task, unless it has been started.
    void Start(ServiceCenter& center);

    /// Runs on the thread that advances the task.
    virtual bool IsDone() { return true; }
    bool CanRunOnThread() const { return canRunOnThread_; }
    Executer GetExecuter() { return {shared_from_this()}; }

    void _ProgressTask();
    void _CompleteTask();
    /// The task to start now that this one's handler has answered, if any.
    Ptr _NextTask(Outcome result);
    /// The first task of the chain, or none when the chain has been started.
    static Ptr _SearchValidTaskFrom(Ptr task);
    void _StartTask(const Ptr& task);

    Payload Result;
    /// Runs before every `IsDone`, on the same thread.
    std::function<void(AsyncTask&)> progress;

protected:
    bool canRunOnThread_ = false;

private:
    Ref<ServiceCenter> center_;
    bool isExecuting_ = false;
    Handler handler_;
    std::weak_ptr<AsyncTask> parent_;
    Ptr child_;
};

} // namespace Korvane::Framework
