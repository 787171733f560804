#pragma once

#include "core/util/FloatSequence.h"

/// A closed interval. Its ends may be in either order.
class FloatRange {
public:
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float Width() const { return max - min; }
    bool Contains(float t) const { return t >= min && t <= max; }
    float Clamp(float value) const;

    float Lerp(float v) const;
    float LerpUnclamped(float v) const { return min + Width() * v; }
    float CubicLerp(float v) const;
    /// Where `t` lies in the interval, from 0 to 1.
    float ReverseLerp(float t) const { return ReverseLerp(t, min, max); }
    static float ReverseLerp(float t, float min, float max);
    /// Moves `y` from this interval into the given one.
    float ChangeRange(float y, float min, float max) const;

    /// One of the two ends, at random.
    float EitherOr() const;
    /// A random value, which is also kept in `Last`.
    float Next();
    static float Next(float min, float max);

    /// `numStops` + 1 values, from end to end or at random. They read this range as they go, so it must outlive them.
    FloatSequence Range(int numStops) const;
    FloatSequence RandomRange(int numStops);
    /// `stops` values from end to end; none for fewer than two.
    FloatSequence SpreadToEdges(int stops) const { return SpreadToEdges(min, max, stops); }
    static FloatSequence SpreadToEdges(float min, float max, int stops);
    /// `stops` values strictly between the ends. Rounding adds one more next to `max` for some counts, such as 11.
    FloatSequence SpreadEvenly(int stops) const { return SpreadEvenly(min, max, stops); }
    static FloatSequence SpreadEvenly(float min, float max, int stops);

    float min;
    float max;
    float Last = 0;
};
