/*
 * Clamps, interpolates and draws random values within an interval, and builds lazy sequences over
 * it. The sequences hold a step function that computes a value when a loop asks; Range and
 * RandomRange capture the range itself, while the static spreads copy their bounds.
 */
#include "core/util/FloatRange.h"

#include "engine/Application.h"
#include "engine/base/Math.h"

namespace {

/// `valueAt(0)` to `valueAt(count - 1)`.
FloatSequence Counted(int64_t count, std::function<float(float)> valueAt) {
    // The index lives in the closure, so each copy of an unused step begins again at 0.
    return FloatSequence([=, index = int64_t{0}]() mutable -> std::optional<float> {
        if (index >= count) return std::nullopt;
        return valueAt(static_cast<float>(index++));
    });
}

} // namespace

float FloatRange::Clamp(float value) const {
    if (value < min) return min;
    return value > max ? max : value;
}

float FloatRange::Lerp(float v) const {
    return engine::Lerp(min, max, v);
}

float FloatRange::CubicLerp(float v) const {
    // An empty or reversed interval gives `min` whatever `v` is.
    if (min >= max) return min;
    const float t = engine::Clamp01(v);
    // The cube holds values near `min` for longer: 0.5 becomes 0.125 of the width.
    return LerpUnclamped(t * t * t);
}

float FloatRange::ReverseLerp(float t, float min, float max) {
    return engine::Clamp01((t - min) / (max - min));
}

float FloatRange::ChangeRange(float y, float min, float max) const {
    return engine::Lerp(min, max, ReverseLerp(y));
}

float FloatRange::EitherOr() const {
    return engine::Random().Value() > 0.5f ? min : max;
}

float FloatRange::Next() {
    return Last = Next(min, max);
}

float FloatRange::Next(float min, float max) {
    return engine::Random().Range(min, max);
}

FloatSequence FloatRange::Range(int numStops) const {
    // At least one gap, so that 0 stops yields `min` alone instead of dividing by zero. With 4
    // stops the positions are 0, 0.25, 0.5, 0.75 and 1.
    const auto gaps = static_cast<float>(std::max(numStops, 1));
    return Counted(int64_t{numStops} + 1, [this, gaps](float index) { return Lerp(index / gaps); });
}

FloatSequence FloatRange::RandomRange(int numStops) {
    // Goes through the member Next, so drawing a value also changes `Last`.
    return Counted(int64_t{numStops} + 1, [this](float) { return Next(); });
}

FloatSequence FloatRange::SpreadToEdges(float min, float max, int stops) {
    const float gaps = static_cast<float>(stops) - 1;
    return Counted(stops > 1 ? stops : 0, [=](float index) { return engine::Lerp(min, max, index / gaps); });
}

FloatSequence FloatRange::SpreadEvenly(float min, float max, int stops) {
    // Three stops give a step of 0.25 and values at 0.25, 0.5 and 0.75. A negative count is
    // treated as 0, whose step of 1 ends the sequence at once.
    const float step = 1 / (static_cast<float>(std::max(stops, 0)) + 1);
    return FloatSequence([=, t = 0.0f]() mutable -> std::optional<float> {
        t += step;
        if (t >= 1) return std::nullopt;
        return engine::Lerp(min, max, t);
    });
}
