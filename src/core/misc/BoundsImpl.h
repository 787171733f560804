#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Math.h"

class RayImpl;

/// An axis-aligned box that can be shared. Its faces belong to it.
class BoundsImpl {
public:
    /// The depth and the thickness of what is given in 2D, boxes and points alike.
    static constexpr float DEFAULT_Z = 0.1f;

    BoundsImpl() = default;
    BoundsImpl(engine::Vec3 center, engine::Vec3 size) : center(center), extents(size / 2.0f) {}
    BoundsImpl(engine::Vec2 center, engine::Vec2 size)
        : BoundsImpl(engine::Vec3(center, DEFAULT_Z), engine::Vec3(size, DEFAULT_Z)) {}

    static std::shared_ptr<BoundsImpl> Create(const auto&... values) { return std::make_shared<BoundsImpl>(values...); }

    engine::Vec3 Size() const { return extents * 2.0f; }
    engine::Vec3 Min() const { return center - extents; }
    engine::Vec3 Max() const { return center + extents; }
    void SetSize(engine::Vec3 size) { extents = size / 2.0f; }
    void SetMin(engine::Vec3 min) { SetCorners(min, Max()); }
    void SetMax(engine::Vec3 max) { SetCorners(Min(), max); }

    bool Contains(engine::Vec3 point) const;
    bool Contains(engine::Vec2 point) const { return Contains(engine::Vec3(point, DEFAULT_Z)); }
    bool Intersects(const BoundsImpl& bounds) const;
    bool IntersectRayImpl(const RayImpl& ray) const;
    /// `distance` is 0 for a ray that starts inside or misses.
    bool IntersectRayImpl(const RayImpl& ray, float& distance) const;
    float SqrDistance(engine::Vec3 point) const;

    /// Forgives a difference of rounding.
    bool operator==(const BoundsImpl& other) const;
    size_t GetHashCode() const;

    engine::Vec3 center{0};
    engine::Vec3 extents{0};

private:
    void SetCorners(engine::Vec3 min, engine::Vec3 max);
};
