#pragma once

#include <memory>
#include <thread>

#include "core/threading/ThreadSafeQueue.h"
#include "core/threading/WakeUp.h"

namespace Korvane::Framework {

class AsyncTask;

/// The host's worker thread: it advances its tasks in turn and sleeps while it has none. A task that throws is logged
/// and counts as done. Its destruction waits for the running step and drops the unfinished tasks.
class AsyncWorker {
public:
    AsyncWorker();
    void Add(std::shared_ptr<AsyncTask> task);

private:
    void _RunAsyncThread(std::stop_token stop);

    ThreadSafeQueue<std::shared_ptr<AsyncTask>> asyncTasks_;
    WakeUp asyncWait_;
    std::jthread asyncThread_;
};

} // namespace Korvane::Framework
