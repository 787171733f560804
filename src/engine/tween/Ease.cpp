/*
 * Turns a share of time into a share of progress. Each Out curve is its In curve turned around
 * through 1 - f(1 - t), so a change to one changes both.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InQuad(float t) {
    return t * t;
}

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Below 0 at first: at t = 0.5 it gives about -0.088.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1)) * std::cos(2 * kPi * (t - 1) / kPeriod);
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends are fixed here, since InElastic(0) alone would give about -0.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return 1 - InQuad(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * InQuad(t) : 1 - 2 * InQuad(1 - t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return 1 - InElastic(1 - t);
    }
    return t;
}

} // namespace engine
