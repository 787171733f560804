/*
 * Counts taps on a pillow and shows the share done as both a progress fill and the pillow's
 * swelling, until the last tap completes the mission.
 */
#include "tasks/spaceship/Task_FluffPillows.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/Effects.h"

namespace {

constexpr Vec2 kFlatScale{1.05f, 0.55f};

} // namespace

void Task_FluffPillows::OnInit() {
    clickTimes = 0;
    ShowPlumpness();
}

void Task_FluffPillows::OnPointerClick() {
    if (clickTimes >= FluffSucTimes) return;
    ++clickTimes;
    fluffAnim->Play("Pillow");
    // Must come before the sound, which reads the new fill.
    ShowPlumpness();
    Effects::Burst(*fluffAnim->Object().Parent(), "tasks/pillow/feather", 2);
    engine::Audio::Play("task/poof", 0.7f, 0.8f + progress->Fill() / 2);
    if (clickTimes == FluffSucTimes) OnComplete(true);
}

void Task_FluffPillows::ShowPlumpness() {
    progress->SetFill(static_cast<float>(clickTimes) / static_cast<float>(FluffSucTimes));
    // Halfway, at 15 of 30 taps, the scale is (1.025, 0.775).
    fluffAnim->Object().Parent()->SetLocalScale(engine::Lerp(kFlatScale, Vec2{1, 1}, progress->Fill()));
}
