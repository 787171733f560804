/*
 * Passes tasks through a locked queue to one worker thread, which runs each and hands its result
 * to the callback, either there or through the shared dispatcher's queue.
 */
#include "core/objects/AsyncQueue.h"

#include "core/objects/EventDispatcher.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kName = "AsyncQueue";

void Run(const AsyncQueueInfo& info) {
    Payload result;
    RunLoggingErrors(kName, [&] { result = info.task(); });
    if (!info.func_cb) return;

    // The result is bound into the call because `deliver` may run after this function has
    // returned.
    VoidFuncVoid deliver = std::bind_front(info.func_cb, std::move(result));
    if (info.InMainThread) {
        EventDispatcher::AddFuncToSharedDispatcher(std::move(deliver));
    } else {
        RunLoggingErrors(kName, deliver);
    }
}

} // namespace

// `thread_` is declared last, so the queue and the wake-up exist before `Work` can touch them.
AsyncQueue::AsyncQueue() : thread_(std::bind_front(&AsyncQueue::Work, this)) {
    engine::Log::Info("[AsyncQueue]:AsyncQueue Thread Start");
}

AsyncQueue::~AsyncQueue() {
    thread_.request_stop();
    thread_.join();
    engine::Log::Info("[AsyncQueue]:AsyncQueue Thread End");
}

void AsyncQueue::Enqueue(ObjectFuncVoid task, VoidFuncObject func_cb, bool InMainThread) {
    queue_.Enqueue({std::move(task), std::move(func_cb), InMainThread});
    wakeUp_.Set();
}

void AsyncQueue::Work(std::stop_token stop) {
    // Checked between tasks, so a stop leaves queued tasks unrun.
    while (!stop.stop_requested()) {
        if (queue_.Empty()) {
            wakeUp_.Wait(stop);
        } else {
            Run(queue_.Dequeue());
        }
    }
}
