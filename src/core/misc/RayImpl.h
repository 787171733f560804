/*
 * Keeps a direction at unit length, so that the distance given to `GetPoint` is a true length
 * along the ray.
 */
#pragma once

#include <memory>

#include "engine/base/Math.h"

/// A ray that can be shared. One made from 2D values lies at depth 0.
class RayImpl {
public:
    static constexpr float DEFAULT_Z = 1;

    RayImpl() = default;
    RayImpl(engine::Vec3 origin, engine::Vec3 direction) : origin(origin) { SetDirection(direction); }
    RayImpl(engine::Vec2 origin, engine::Vec2 direction)
        : RayImpl(engine::Vec3(origin, 0), engine::Vec3(direction, 0)) {}

    static std::shared_ptr<RayImpl> Create(const auto&... values) { return std::make_shared<RayImpl>(values...); }

    /// Of length 1, or zero.
    engine::Vec3 Direction() const { return direction_; }
    void SetDirection(engine::Vec3 direction) {
        // Dividing by a length near zero would blow up, so such a vector becomes no direction and
        // `GetPoint` stays at the origin. (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
        constexpr float kShortest = 1e-5f;
        const float length = glm::length(direction);
        direction_ = length > kShortest ? direction / length : engine::Vec3(0);
    }
    engine::Vec3 GetPoint(float distance) const { return origin + direction_ * distance; }

    engine::Vec3 origin{0};

private:
    engine::Vec3 direction_{0};
};
