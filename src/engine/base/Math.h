#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// x points right and y up. Angles are degrees, counter-clockwise from +x.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The same direction, in [0, 360).
float WrapAngle(float degrees);
/// In (-180, 180].
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);
/// Of length 1, or zero for a vector too short to have a direction.
Vec2 Normalised(Vec2 vector);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the unit axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that flattens space has no inverse; every point then maps to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace engine
