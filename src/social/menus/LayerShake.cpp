/*
 * Computes a shake as a chain of eased legs between random points, scaled down linearly to zero
 * over the duration. Start sets up the first leg, and Advance is then called with the time passed
 * while IsRunning holds.
 */
#include "social/menus/LayerShake.h"

#include <numbers>

#include "engine/Application.h"

using namespace engine;

namespace ZORP {
namespace {

constexpr float kUnitsPerMagnitude = 10;

Vec2 PointInUnitCircle() {
    const float angle = Random().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area: 0.25 gives radius 0.5, which
    // encloses a quarter of the circle.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random().Range(0.0f, 1.0f));
}

} // namespace

// frequency counts legs per second and must be above zero, or no leg would end and running_ would
// stay set.
void LayerShake::Start(Vec2 magnitude, float frequency, float duration) {
    magnitude_ = magnitude * kUnitsPerMagnitude;
    frequency_ = frequency;
    duration_ = duration;
    legStart_ = legTarget_ = Normalised(PointInUnitCircle()) * magnitude_;
    AimAtFarSide();
    legProgress_ = elapsed_ = 0;
    running_ = true;
}

Vec2 LayerShake::Advance(float seconds) {
    legProgress_ += seconds * frequency_;
    elapsed_ += seconds;
    const float eased = 0.5f * (1 - std::cos(std::numbers::pi_v<float> * legProgress_));
    const float strength = elapsed_ < duration_ ? 1 - elapsed_ / duration_ : 0;
    const Vec2 offset = glm::mix(legStart_, legTarget_, eased) * strength;
    if (legProgress_ < 1) return offset;

    legStart_ = legTarget_;
    legProgress_ = 0;
    if (elapsed_ >= duration_) {
        running_ = false;
    } else if (elapsed_ + 1 / frequency_ > duration_) {
        // No further full leg fits, so the last one heads for zero: at 10 legs a second and a
        // duration of 0.5, a leg ending at 0.45 leads here.
        legTarget_ = {};
    } else {
        AimAtFarSide();
    }
    return offset;
}

void LayerShake::AimAtFarSide() {
    legTarget_ = (PointInUnitCircle() - Normalised(legTarget_)) * magnitude_;
}

} // namespace ZORP
