/*
 * Drives an Animator through simulated time and reads the result from the sprite on its renderer.
 * The fixture's controller supplies three states, and each sprite's path names its clip and frame,
 * so one string shows both the state and the progress. Parameters are set between runs, and
 * transitions follow as the frames pass.
 */
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RuntimeTest.h"

using namespace engine;

namespace {

AnimationClip Clip(const std::string& name, bool loop) {
    // Two frames share one second, so the second sprite shows from 0.5.
    AnimationClip clip{.seconds = 1, .loop = loop};
    for (const char* frame : {"0", "1"}) clip.frames.push_back(std::make_shared<Sprite>(Sprite{.path = name + frame}));
    return clip;
}

class AnimatorTest : public RuntimeTest {
protected:
    std::string Shown() const { return renderer->GetSprite()->path; }

    // Kill needs its trigger and Weapon at 2 together. Its way back to Idle has no condition and
    // is taken once the clip has run out.
    AnimatorController controller{
        .states = {{"Idle", Clip("idle", true)}, {"Walk", Clip("walk", true)}, {"Kill", Clip("kill", false)}},
        .transitions = {{AnimatorController::kAnyState, "Kill", {{"Kill"}, {"Weapon", 2}}},
                        {"Idle", "Walk", {{"Move", true}}},
                        {"Walk", "Idle", {{"Move", false}}},
                        {"Kill", "Idle"}}};
    Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
};

TEST_F(AnimatorTest, FollowsBoolsIntegersAndTriggersAndUsesATriggerOnce) {
    const auto animator = renderer->Object().Add<Animator>(controller);
    EXPECT_EQ(Shown(), "idle0");
    animator->SetBool("Move", true);
    animator->SetTrigger("Kill");
    RunFor(1.7);
    EXPECT_EQ(Shown(), "walk1");

    animator->SetInteger("Weapon", 2);
    RunFor(0.9);
    EXPECT_EQ(Shown(), "kill1");
    EXPECT_NEAR(animator->NormalizedTime(), 0.9, 0.02);
    // Kill ends at 1 second and Move is still set, so Idle leads on to Walk. A trigger left set
    // would start Kill again.
    RunFor(0.3);
    EXPECT_EQ(animator->StateName(), "Walk");
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOver) {
    const auto animator = renderer->Object().Add<Animator>(controller.WithClips({{"Walk", Clip("hop", true)}}));
    animator->SetBool("Move", true);
    RunFor(0.2);
    animator->SetEnabled(false);
    // Counting this half second would reach 0.7 and show hop1.
    RunFor(0.5);
    animator->SetEnabled(true);
    EXPECT_EQ(Shown(), "hop0");

    // Move must be cleared too, since leaving it set would let the animator go back to Walk.
    renderer->Object().SetActive(false);
    renderer->Object().SetActive(true);
    Step();
    EXPECT_EQ(Shown(), "idle0");
}

TEST_F(AnimatorTest, EventsFireOnceARoundAndMayDestroyTheAnimator) {
    std::string fired;
    const auto note = [&](char letter) { return [&, letter](SceneObject&) { fired += letter; }; };
    controller.states[0].clip.events = {{0, note('a')}, {1, note('z')}};
    controller.states[2].clip.events = {
        {1, note('k')}, {1, [](SceneObject& object) { object.DestroyNow(); }}, {1, note('!')}};
    const auto animator = renderer->Object().Add<Animator>(controller);
    RunFor(2.5);
    animator->Play("Kill");
    RunFor(2);
    // Idle plays two and a half rounds, giving azaza, and Kill adds k. The second event destroys
    // the animator, so the third must not run.
    EXPECT_EQ(fired, "azazak");
    EXPECT_FALSE(animator);
}

} // namespace
