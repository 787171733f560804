/*
 * Turns drags on two aerials into a level of reception and ends the mission when both point close
 * enough to hidden targets. OnInit draws the targets, and each drag emits a signal that brings
 * control to OnAntennaChange, which scores both aerials afresh. ShowReception turns the two scores
 * into noise, hiss and meters.
 */
#include "tasks/spaceship/Task_FixTV.h"

#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"

using namespace engine;

namespace {

constexpr float kUp = 90;
constexpr float kTargetStep = 45;
constexpr int kTargetCount = 5;

float DrawTarget() {
    return kTargetStep * static_cast<float>(Random().Range(0, kTargetCount));
}

/// 1 within 36.25 degrees of the target.
float Alignment(float angle, float target) {
    // At 25 degrees off this gives 1, and nearer still it would pass 1, so the return caps it.
    const float alignment = (250 - std::abs(angle - target)) / 225;
    return alignment > 0.95f ? 1 : alignment;
}

} // namespace

void AntennaDrag::OnDrag(const PointerEvent& event) {
    if (!IsEnabled()) return;
    float angle = AngleOf(event.position - Object().Position());
    // The cut lies straight down: -135 becomes 225 and reaches the upper limit, while -80 stays
    // negative and is clamped up to minAngle.
    if (angle < -kUp) angle += 360;
    Object().SetLocalAngle(std::clamp(angle, minAngle, maxAngle) - kUp);
    dragEvent.Emit();
}

float AntennaDrag::Angle() const {
    return WrapAngle(Object().LocalAngle() + kUp);
}

void Task_FixTV::OnSetup() {
    for (const auto& antenna : {antennaDragL, antennaDragR}) antenna->dragEvent.Add(this, &Task_FixTV::OnAntennaChange);
}

void Task_FixTV::OnInit() {
    for (const auto& antenna : {antennaDragL, antennaDragR}) antenna->SetEnabled(true);
    rightAngleL = DrawTarget();
    do {
        // A draw of 0 gives -45 here and is drawn again.
        rightAngleR = DrawTarget() - kTargetStep;
    } while (rightAngleR < 0); // No aerial reads below 0.
    ShowReception(0, 0);
}

void Task_FixTV::OnAntennaChange() {
    const float alignL = Alignment(antennaDragL->Angle(), rightAngleL);
    const float alignR = Alignment(antennaDragR->Angle(), rightAngleR);
    ShowReception(alignL, alignR);
    // Alignment returns exactly 1 inside the tolerance, so the product reaches 1 only when both
    // aerials are there.
    if (alignL * alignR < 1) return;

    // OnDrag ignores a disabled aerial, so the finished picture stays put until OnInit enables
    // both again.
    for (const auto& antenna : {antennaDragL, antennaDragR}) antenna->SetEnabled(false);
    OnComplete(true);
}

void Task_FixTV::ShowReception(float alignL, float alignR) {
    noise->SetAlpha(1 - alignL * alignR);
    hiss->SetVolume(noise->Alpha() / 2);
    // Cubed, so that a near miss does not look full.
    meterL->SetFill(alignL * alignL * alignL);
    meterR->SetFill(alignR * alignR * alignR);
}
