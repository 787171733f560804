#pragma once

#include <thread>

#include "core/singletons/Singleton.h"
#include "core/threading/Tasks.h"
#include "core/threading/ThreadSafeQueue.h"
#include "core/threading/WakeUp.h"

struct AsyncQueueInfo {
    ObjectFuncVoid task;
    VoidFuncObject func_cb;
    bool InMainThread = true;
};

/// Runs tasks one after another on a thread of its own. Its destruction waits for the running task and drops the rest.
class AsyncQueue : public Singleton<AsyncQueue> {
public:
    AsyncQueue();
    ~AsyncQueue();

    /// From any thread. `func_cb`, if set, gets the result, which is empty when the task threw: in a frame step of
    /// the shared `EventDispatcher`, or else at once on the worker.
    void Enqueue(ObjectFuncVoid task, VoidFuncObject func_cb, bool InMainThread = true);
    /// How many tasks have not begun.
    int Count() const { return queue_.Count(); }

private:
    void Work(std::stop_token stop);

    ThreadSafeQueue<AsyncQueueInfo> queue_;
    WakeUp wakeUp_;
    std::jthread thread_;
};
