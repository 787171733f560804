/*
 * Turns the dials that are still in play on each fixed step and lights the lamp of each one while
 * it is aligned. `curstep` is shared by both sides: OnClick raises it when the current dial is
 * caught, and FixedUpdate leaves the dials below it standing.
 */
#include "tasks/planet/timing/Calibrator.h"

#include "engine/Application.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

constexpr float kTolerance = 10;

float DegreesPerStep(int dial) {
    // Later dials turn faster: 1.09, 1.18 and 1.27 degrees a step.
    return 1 + 0.09f * static_cast<float>(dial + 1);
}

float Reading(bool calibrated) {
    return calibrated ? Random().Range(0.9f, 0.95f) : Random().Range(0.08f, 0.1f);
}

} // namespace

void Calibrator::OnClick(int index) {
    if (curstep >= kDials) return; // All three stand still.
    // Judges the dial whose turn it is, whichever button was pressed. Another dial's button fails
    // even when this one is aligned.
    const bool aligned = Judge(spins.at(curstep)->LocalAngle(), curstep);
    if (!aligned || index != curstep) return Audio::Play("task/failure");
    images[curstep]->SetFill(Reading(true));
    if (++curstep == kDials) return Finish();

    Audio::Play("task/step");
    Tween::MoveLocalX(marker, spins.at(curstep)->LocalPosition().x, 0.2f);
}

bool Calibrator::Judge(float Z, int num) {
    // Angles past 180 are taken as negative, so 355 becomes -5 and counts as close to the top,
    // just as 5 does.
    const bool aligned = std::abs(Z > 180 ? Z - 360 : Z) < kTolerance;
    contactBase.at(num)->SetActive(aligned);
    return aligned;
}

void Calibrator::FixedUpdate() {
    for (int dial = 0; dial < kDials; ++dial) {
        // Draws a new reading on each step, which makes the gauges tremble.
        images[dial]->SetFill(Reading(dial < curstep));
        if (dial < curstep) continue;
        spins[dial]->SetLocalAngle(spins[dial]->LocalAngle() - DegreesPerStep(dial));
        Judge(spins[dial]->LocalAngle(), dial);
    }
}
