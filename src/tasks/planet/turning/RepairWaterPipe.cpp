/*
 * Turns the angle of a valve wheel into a flow that raises the water frame by frame, and counts
 * the filled tanks. OnInit puts wheel and water back, Update lifts the water to height 0, and
 * OnFilled finishes a station. The count outlives the reset.
 */
#include "tasks/planet/turning/RepairWaterPipe.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/widgets/PointerTarget.h"

using namespace engine;

namespace {

constexpr float kWideOpen = -240;
constexpr float kBarelyOpen = -30;
constexpr float kSpeedPerDegree = -0.2f;

} // namespace

void RotateWheel::ResetElement() {
    m_RoundValue = 0;
    speed = 0;
    Object().SetLocalAngle(0);
    m_water->SetLocalPosition(originalWaterPos);
}

void RotateWheel::OnDrag(const PointerEvent& event) {
    if (!isFinished) Turn(event.position, kWideOpen);
}

void RotateWheel::Update() {
    if (isFinished) return;
    // Nothing flows until the wheel is past -30; at -31 the speed is 6, and at -240 it is 48 units
    // a second, which covers 200 units in about 4 seconds.
    speed = m_RoundValue < kBarelyOpen ? static_cast<int>(kSpeedPerDegree * m_RoundValue) : 0;
    if (speed == 0) return flowSound->Stop();
    if (!flowSound->IsPlaying()) flowSound->Play();

    Vec2 level = m_water->LocalPosition();
    if (level.y >= 0) return;
    level.y += static_cast<float>(speed) * Time::Delta();
    m_water->SetLocalPosition(level);
    if (level.y >= 0) repairWaterPipe->OnFilled();
}

void RepairWaterPipe::OnInit() {
    rotateWheel->ResetElement();
}

void RepairWaterPipe::OnFilled() {
    // The third fill brings the count to 0 and freezes the wheel.
    rotateWheel->isFinished = --finishTarget == 0;
    Finish();
}
