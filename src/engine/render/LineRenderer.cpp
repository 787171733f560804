/*
 * Builds a line as two triangles per segment, sharing mitred corners so that neighbouring segments
 * meet without gap or overlap. Drawing rebuilds them from the points each time.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/PointBounds.h"

namespace engine {
namespace {

/// A sharp corner reaches out at most this many half widths.
constexpr float kMitreLimit = 2;
constexpr float kSamePoint = 1e-3f;

/// From a corner to the left edge of a strip whose half width is 1.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalised(corner - before), out = Normalised(after - corner);
    const Vec2 along = Normalised(in + out);
    // The sharper the turn, the further the corner reaches: at a right angle the dot product is
    // 0.71 and the reach 1.41. The floor of one half stops it at 2.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kMitreLimit});
}

} // namespace

std::vector<Vertex> StrokeLine(const std::vector<Vec2>& points, float width) {
    std::vector<Vertex> triangles;
    if (points.size() < 2) return triangles;
    const size_t last = points.size() - 1;
    const bool ring = glm::distance(points.front(), points.back()) < kSamePoint;
    const auto edges = [&](size_t i) {
        // A ring's last point repeats its first, so the neighbours skip it: in a closed square of
        // five points, corners 0 and 4 both lie between 3 and 1 and get the same edges.
        const Vec2 before = points[i > 0 ? i - 1 : ring ? last - 1 : 0];
        const Vec2 after = points[i < last ? i + 1 : ring ? 1 : last];
        const Vec2 side = Mitre(before, points[i], after) * (width / 2);
        return std::pair(Vertex{points[i] + side}, Vertex{points[i] - side});
    };
    for (size_t i = 0; i < last; ++i) {
        const auto [left, right] = edges(i);
        const auto [nextLeft, nextRight] = edges(i + 1);
        triangles.insert(triangles.end(), {left, right, nextRight, left, nextRight, nextLeft});
    }
    return triangles;
}

Rect LineRenderer::Bounds() const {
    // Room for the longest mitre at any corner.
    return Space().Bounds(BoundsOf(points).Grown(width / 2 * kMitreLimit));
}

void LineRenderer::Draw(Painter& painter, const Material& with) const {
    painter.DrawTriangles(nullptr, StrokeLine(points, width), Space(), GetColor(), with);
}

} // namespace engine
