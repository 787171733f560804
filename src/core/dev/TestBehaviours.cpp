/*
 * Small scene experiments, each started by a component callback. The two wait tests share one
 * coroutine that logs, awaits and logs again; they differ only in the wait type and its argument.
 */
#include "core/dev/TestBehaviours.h"

#include "core/threading/UserTypeWait.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Dev {
namespace {

using namespace engine;
using namespace Engine::Base::Async;

// The argument is taken by value so that the coroutine's own frame keeps it across suspension.
template <class Wait, class Argument>
Routine WaitBetweenMarkers(Argument argument) {
    Log::Error("wait started");
    co_await Wait(std::move(argument));
    Log::Error("wait ended");
}

void KeepBusy() {
    constexpr int kDistances = 8 * 3'000'000;
    for (int i = 0; i < kDistances; ++i) {
        // The volatile write keeps the optimizer from dropping the loop, whose 24,000,000 results
        // are never read.
        [[maybe_unused]] const volatile float distance = glm::distance(Vec3(0), Vec3(1));
    }
}

} // namespace

void CameraTest::OnEnable() {
    constexpr PixelSize kSize{256, 256};
    if (cam) img->SetSprite(std::make_shared<RenderTexture>(kSize)->AsSprite());
}

void CustomAnimationController::Awake() {
    animator = Object().Get<Animator>();
}

void CustomAnimationController::Update() {
    // The tests are independent: with A and D pressed in one frame, both states are played, D's
    // last.
    if (Input::WasKeyPressed(Key::A)) animator->Play(animator_A);
    if (Input::WasKeyPressed(Key::S)) animator->Play(animator_S);
    if (Input::WasKeyPressed(Key::D)) animator->Play(animator_D);
}

void DoText::Start() {
    constexpr float kSeconds = 10;
    Tween::Type(text, "666666666666666", kSeconds);
}

void NewBehaviourScript1::Start() {
    StartRoutine(WaitBetweenMarkers<WaitForThreadJob>(KeepBusy));
}

void NewBehaviourScript2::Start() {
    constexpr int kFrames = 50;
    // The counter lives in the lambda, hence mutable. Calls 1 to 50 return true and call 51
    // returns false.
    StartRoutine(WaitBetweenMarkers<WaitForLambada>([calls = 0]() mutable { return ++calls <= kFrames; }));
}

} // namespace Dev
