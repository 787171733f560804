/*
 * Turns a collider's shape into Box2D pieces by transforming its points first and cutting them up
 * afterwards. Boxes and circles give at most one piece, polygons are cut into triangles by
 * clipping ears, and chains become separate edges. Pieces go straight to the callback and live
 * only during that call.
 */
#include "engine/physics/Geometry.h"

#include <span>

#include <box2d/box2d.h>

namespace engine {
namespace {

using Take = std::function<void(const b2Shape&)>;
using Points = std::vector<b2Vec2>;

constexpr float kMinLength = b2_linearSlop;
constexpr float kMinArea = 4 * kMinLength * kMinLength;

Points Transformed(std::span<const Vec2> points, const Affine& transform) {
    Points result;
    for (const Vec2& point : points) {
        const b2Vec2 placed = ToBox2D(transform.Point(point));
        // Neighbours that nearly coincide are merged. The last point is not compared with the
        // first, so `TakeConvex` checks that pair itself.
        if (result.empty() || b2Distance(placed, result.back()) > kMinLength) result.push_back(placed);
    }
    return result;
}

/// Positive for a turn to the left.
float Turn(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return b2Cross(b - a, c - a);
}

float SignedArea(const Points& outline) {
    float twice = 0;
    // Adds up a fan of triangles from the first corner, where dents count negative. The unit
    // square gives 1 + 1, halved to 1; a clockwise outline comes out negative.
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

void TakeConvex(const Points& outline, const Take& take) {
    // Fewer than three points have area 0, so an empty outline returns before `front` is called.
    // `abs` lets a mirrored box through, since `Set` orders the points itself.
    if (std::abs(SignedArea(outline)) < kMinArea || b2Distance(outline.front(), outline.back()) <= kMinLength) return;
    b2PolygonShape polygon;
    polygon.Set(outline.data(), static_cast<int>(outline.size()));
    take(polygon);
}

/// The corner at `index` with its two neighbours.
Points CornerAt(const Points& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// A corner of a counter-clockwise outline that can be cut off without cutting through the rest.
bool IsEar(const Points& outline, const Points& corner) {
    const b2Vec2 a = corner[0], b = corner[1], c = corner[2];
    // A straight corner counts as an ear too: it is cut off, and `TakeConvex` drops the flat
    // triangle.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](b2Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

void Break(const Shape::Box& box, const Affine& transform, const Take& take) {
    const Vec2 half = box.size / 2.0f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    const Points outline = Transformed(corners, transform);
    // A box that is flat in one direction has lost corners to merging and gives no piece.
    if (outline.size() == std::size(corners)) TakeConvex(outline, take);
}

void Break(const Shape::Circle& circle, const Affine& transform, const Take& take) {
    b2CircleShape piece;
    piece.m_p = ToBox2D(transform.origin);
    // Box2D has no ellipses, so the longer axis decides: a radius of 0.5 with axes of length 2 and
    // 3 becomes 1.5.
    piece.m_radius = circle.radius * std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
    if (piece.m_radius > kMinLength) take(piece);
}

void Break(const Shape::Polygon& polygon, const Affine& transform, const Take& take) {
    Points outline = Transformed(polygon.points, transform);
    // `IsEar` expects counter-clockwise corners; a mirroring transform or clockwise input is
    // turned round here.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    // Ends because a cut removes a corner and a miss moves `i` on. If no ear is left, as can
    // happen when an outline crosses itself, the rest gives no pieces.
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Points corner = CornerAt(outline, i);
        if (!IsEar(outline, corner)) {
            ++i;
            continue;
        }
        TakeConvex(corner, take);
        // Erases corner `i` and starts over at 0, since a cut can turn its neighbours into ears.
        outline.erase(outline.begin() + std::exchange(i, 0));
    }
}

void Break(const Shape::Chain& chain, const Affine& transform, const Take& take) {
    Points points = Transformed(chain.points, transform);
    // Closing a chain of two points would only lay a second wall over the first.
    if (chain.closed && points.size() > 2) points.push_back(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(points[i - 1], points[i]);
        if (b2Distance(points[i - 1], points[i]) > kMinLength) take(edge);
    }
}

} // namespace

void ForEachPiece(const Shape::Any& shape, const Affine& transform, const Take& take) {
    // An infinite coordinate or one that is no number would break Box2D, so such a transform
    // yields no pieces.
    if (!ToBox2D(transform.Point({1, 1})).IsValid()) return;
    std::visit([&](const auto& held) { Break(held, transform, take); }, shape);
}

} // namespace engine
