#include "core/services/AsyncWorker.h"

#include <functional>

#include "core/services/AsyncTask.h"
#include "core/threading/Tasks.h"

namespace Korvane::Framework {
namespace {

/// True while the task goes on.
bool Advance(AsyncTask& task) {
    bool goesOn = false;
    if (!RunLoggingErrors("AsyncWorker", [&] { goesOn = task.GetExecuter().Advance(); })) task._CompleteTask();
    return goesOn;
}

} // namespace

AsyncWorker::AsyncWorker() : asyncThread_(std::bind_front(&AsyncWorker::_RunAsyncThread, this)) {}

void AsyncWorker::Add(std::shared_ptr<AsyncTask> task) {
    asyncTasks_.Enqueue(std::move(task));
    asyncWait_.Set();
}

void AsyncWorker::_RunAsyncThread(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::shared_ptr<AsyncTask> task = asyncTasks_.Dequeue();
        if (!task) {
            asyncWait_.Wait(stop);
        } else if (Advance(*task)) {
            asyncTasks_.Enqueue(std::move(task));
        }
    }
}

} // namespace Korvane::Framework
