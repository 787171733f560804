#include "engine/base/Math.h"

namespace engine {

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 360 ? 0 : wrapped; // A tiny negative angle rounds up to a full turn.
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec2 Normalised(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalised(to - from) * maxDistance;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace engine
