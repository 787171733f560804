/*
 * Moves objects by real time, so the motions do not depend on the game's own clock.
 */
#include "core/kit/Motions.h"

#include <numbers>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kPopFrom = 0.7f;
constexpr float kPopSeconds = 0.22f;

} // namespace

void PopIn::OnEnable() {
    // Showing the object again in mid-pop must not leave two tweens working on its scale.
    Tween::KillAll(Object());
    Object().SetLocalScale(kPopFrom);
    Tween::Scale(Object(), 1, kPopSeconds).Ease(Ease::OutBack).RealTime();
}

void Spin::Update() {
    Object().SetLocalAngle(Object().LocalAngle() + speed_ * Time::RealDelta());
}

void Sway::Update() {
    // Sets the angle outright, so any other angle given to the object is lost.
    Object().SetLocalAngle(degrees_ * static_cast<float>(std::sin(2 * std::numbers::pi * Time::RealNow() / period_)));
}
