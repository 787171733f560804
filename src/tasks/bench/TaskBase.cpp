/*
 * Runs the closing of a standalone panel as a chain of timed calls: a result, a pause, the slide,
 * then hiding.
 */
#include "tasks/bench/TaskBase.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/BaseMission.h"

using namespace engine;

void TaskBase::Setup() {
    uiAnim = Object().Child(0).Get<Animator>();
    audioSrc = Object().Child(0).Get<AudioSource>();
}

void TaskBase::OnComplete(bool isSuccess) {
    if (isSuccess && audioSrc) audioSrc->Play();
    // Success sticks: a later failed result leaves the flag true.
    isComplete = isComplete || isSuccess;
    After(BaseMission::kLingerSeconds, &TaskBase::completeDelay);
}

void TaskBase::completeDelay() {
    if (uiAnim) uiAnim->Play("ToDown");
    After(BaseMission::kCloseSeconds, &TaskBase::complete);
}

// In a 1920 x 1080 window, (960, 540) becomes (0, 0). The floor keeps the origin on a whole pixel
// when a side is odd.
Vec2 TaskBase::ScreenToUIPos(Vec2 screenpos) const {
    return screenpos - glm::floor(Application::ScreenSize() / 2.0f);
}
