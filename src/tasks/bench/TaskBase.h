#pragma once

#include "core/Prelude.h"
#include "tasks/bench/TaskType.h"

/// A panel outside any match: it finishes and closes with the timings of `BaseMission`, but reports to nobody.
class TaskBase : public Component {
public:
    virtual void Setup();
    void OnComplete(bool isSuccess);
    /// Slides the panel away.
    void completeDelay();
    void UIResponse_Close() { completeDelay(); }
    void complete() { Object().SetActive(false); }
    /// Pixels from the middle of the screen.
    Vec2 ScreenToUIPos(Vec2 screenpos) const;

    TaskType taskType = TaskType::None;
    bool isComplete = false;
    Ref<Animator> uiAnim;
    Ref<AudioSource> audioSrc;

private:
    void Awake() final { Setup(); }
};
