/*
 * Answers overlap, ray and distance questions for a box kept as a centre and half sizes. Corners
 * are derived from these, and setting one corner goes through SetCorners, which holds the opposite
 * one still.
 */
#include "core/misc/BoundsImpl.h"

#include <functional>
#include <limits>

#include <glm/vector_relational.hpp>

#include "core/misc/RayImpl.h"

using engine::Vec3;

namespace {

bool NotAbove(Vec3 low, Vec3 high) {
    return glm::all(glm::lessThanEqual(low, high));
}

} // namespace

void BoundsImpl::SetCorners(Vec3 min, Vec3 max) {
    extents = (max - min) / 2.0f;
    center = min + extents;
}

bool BoundsImpl::Contains(Vec3 point) const {
    return NotAbove(Min(), point) && NotAbove(point, Max());
}

bool BoundsImpl::Intersects(const BoundsImpl& bounds) const {
    return NotAbove(Min(), bounds.Max()) && NotAbove(bounds.Min(), Max());
}

bool BoundsImpl::IntersectRayImpl(const RayImpl& ray) const {
    float distance = 0;
    return IntersectRayImpl(ray, distance);
}

// Narrows the stretch of the ray that lies between both faces on every axis. Starting `enter` at 0
// drops what lies behind the origin. Distances count in lengths of Direction(): from x = 0 with
// step 2, faces at 4 and 8 give 2 and 4.
bool BoundsImpl::IntersectRayImpl(const RayImpl& ray, float& distance) const {
    distance = 0;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float step = ray.Direction()[axis];
        // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN; it
        // misses unless it starts between them.
        if (step == 0) {
            if (toMin > 0 || toMax < 0) return false;
            continue;
        }
        // A negative step meets the max face first, hence the min and max.
        enter = std::max(enter, std::min(toMin / step, toMax / step));
        leave = std::min(leave, std::max(toMin / step, toMax / step));
    }
    if (enter > leave) return false;
    distance = enter;
    return true;
}

float BoundsImpl::SqrDistance(Vec3 point) const {
    // Per axis, how far the point lies beyond the face, and 0 within; a point inside thus gives 0.
    const Vec3 outside = glm::max(glm::abs(point - center) - extents, 0.0f);
    return glm::dot(outside, outside);
}

bool BoundsImpl::operator==(const BoundsImpl& other) const {
    constexpr float kTolerance = 1e-5f;
    return glm::distance(center, other.center) < kTolerance && glm::distance(extents, other.extents) < kTolerance;
}

size_t BoundsImpl::GetHashCode() const {
    size_t hash = 0;
    for (const float value : {center.x, center.y, center.z, extents.x, extents.y, extents.z}) {
        hash = hash * 31 + std::hash<float>()(value);
    }
    return hash;
}
