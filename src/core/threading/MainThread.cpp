#include "core/threading/MainThread.h"

#include <atomic>

#include "core/threading/ThreadSafeQueue.h"
#include "engine/time/Time.h"

namespace {

// Outside the component, so that a poster never touches one that the main thread is destroying. Kept for the process:
// the dispatcher clears them as it wakes and as it goes.
std::atomic<bool> isServing = false;
ThreadSafeQueue<VoidFuncVoid> tasks;

} // namespace

void MainThread::Post(VoidFuncVoid task) {
    if (task && isServing) tasks.Enqueue(std::move(task));
}

void MainThread::Clear() {
    tasks.Clear();
}

void MainThread::StartHeartBeat(int interval) {
    interval_ = static_cast<float>(interval);
    time_ = static_cast<float>(engine::Time::Now());
    enableHeartbeat_ = true;
}

void MainThread::Awake() {
    if (ins) return;
    ins = this;
    Clear(); // A post may have raced with the last dispatcher's end.
    isServing = true;
}

void MainThread::OnDestroy() {
    if (ins != this) return;
    ins = nullptr;
    isServing = false;
    Clear();
}

void MainThread::Update() {
    if (ins == this) RunPosted();
    RunPerFrameTask();
    Beat();
}

void MainThread::RunPosted() {
    for (const VoidFuncVoid& task : tasks.DequeueAll()) RunDroppingErrors(task);
}

void MainThread::RunPerFrameTask() {
    if (perFrameTasks_.empty()) return;
    const VoidFuncVoid task = std::move(perFrameTasks_.front());
    perFrameTasks_.pop_front();
    RunDroppingErrors(task);
}

void MainThread::Beat() {
    const auto now = static_cast<float>(engine::Time::Now());
    if (enableHeartbeat_ && now - time_ > interval_) time_ = now;
}
