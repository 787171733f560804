#pragma once

#include <deque>

#include "core/Prelude.h"
#include "core/threading/Tasks.h"

/// The door through which other threads reach the main thread. The first one to wake serves; later ones stay idle.
/// An error in a task is dropped.
class MainThread : public Component {
public:
    /// For the main thread; other threads need only `Post`.
    static inline Ref<MainThread> ins;

    /// From any thread. Tasks run in the next frame, in posting order. Without a dispatcher the task is dropped.
    static void Post(VoidFuncVoid task);
    static void Clear();

    /// From the main thread. One of these runs in each frame.
    void PostPerFrameTask(VoidFuncVoid task) { perFrameTasks_.push_back(std::move(task)); }
    void ClearPerFrameTask() { perFrameTasks_.clear(); }

    void StartHeartBeat(int interval);
    void StopHeartBeat() { enableHeartbeat_ = false; }
    void ResumeHeartBeat() { enableHeartbeat_ = true; }
    /// The scaled time of the last beat.
    float LastHeartBeat() const { return time_; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void RunPosted();
    void RunPerFrameTask();
    void Beat();

    bool enableHeartbeat_ = false;
    float time_ = 0;
    float interval_ = 60;
    std::deque<VoidFuncVoid> perFrameTasks_;
};
