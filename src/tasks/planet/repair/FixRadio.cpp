/*
 * Turns the dial's angle into a noise level, and uses that one value for the wave, the hiss, the
 * strength bar, the lamps and the test for success. Reset draws the target angle and OnInit
 * readies the dial, after which each drag goes through SetValue and CheckComplete. SetJammed cuts
 * the map and cameras when the mission starts and restores them on success.
 */
#include "tasks/planet/repair/FixRadio.h"

#include "core/kit/Palette.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "match/controller/GameController.h"
#include "tasks/framework/EventData.h"
#include "tasks/planet/repair/RadioWaveBehaviour.h"

using namespace engine;

namespace {

constexpr float kWidestTarget = 110;
constexpr float kTunedNoise = 0.1f;

} // namespace

void FixRadio::OnInit() {
    rotateHandle->Object().SetLocalAngle(0);
    rotateHandle->Rest();
    rotateHandle->onDrag = {this, &FixRadio::OnDragRotateHandle};
    if (IsTuned()) SetValue(0); // Left so by the last repair.
    // This follows SetValue, which would otherwise leave the bar showing how near 0 is to the
    // target.
    strength->SetFill(0);
}

void FixRadio::Reset(std::shared_ptr<MissionCell>) {
    actualSignal->NoiseLevel = Random().Range(0.5f, 1.0f);
    targetAngle = Random().Range(-kWidestTarget, kWidestTarget);
    redPointImg->SetColor(Palette::Coral);
    greenPointImg->SetColor(Palette::Leaf);
}

void FixRadio::MissionSuccess() {
    BaseMission::MissionSuccess();
    SetJammed(false);
}

void FixRadio::OnDragRotateHandle(const PointerEvent& event) {
    const Vec2 arm = event.position - rotateHandle->Object().Position();
    // Turning the arm a quarter clockwise makes straight up, (0, 1), into (1, 0), which counts as
    // 0 degrees.
    SetValue(DialRange.Clamp(AngleOf({arm.y, -arm.x})));
    CheckComplete();
}

void FixRadio::SetValue(float angle) {
    rotateHandle->Object().SetLocalAngle(angle);
    // At 27.5 degrees off, the noise is sqrt(0.25) = 0.5. Being tuned, at 0.1 or less, takes about
    // 1.1 degrees.
    actualSignal->NoiseLevel = Clamp01(std::sqrt(std::abs(targetAngle - angle) / kWidestTarget));
    hiss->SetVolume(actualSignal->NoiseLevel);
    // The divisor makes the bar full just at the tuned limit: (1 - 0.1) / 0.9 = 1.
    strength->SetFill((1 - actualSignal->NoiseLevel) / (1 - kTunedNoise));
    redPointImg->SetColor(IsTuned() ? Palette::Ink : Palette::Coral);
    greenPointImg->SetColor(IsTuned() ? Palette::Leaf : Palette::Ink);
}

void FixRadio::CheckComplete() {
    if (IsTuned()) Finish();
}

bool FixRadio::IsTuned() const {
    return actualSignal->NoiseLevel <= kTunedNoise;
}

void FixRadio::SetJammed(bool jammed) {
    if (GameController::Instance) GameController::Instance->NO_WIFI = jammed;
    commsDisabled->SetActive(jammed);
    for (const auto& overlay : map_grey) overlay->SetActive(jammed);
    for (const auto& pictures : monitoringImage) pictures->SetActive(!jammed);
}
