/*
 * Places a rectangle by reducing an anchor to a span in fractions, 0 to 1 from the lower left.
 * Apply and PointOf share that span, so a point asked for an anchor agrees with where Apply puts a
 * frame that names no pivot.
 */
#include "core/kit/Placing.h"

#include "engine/widgets/UiRect.h"

namespace {

engine::Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Centre: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
        case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
        case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
        case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
        case Anchor::TopLeft: return {{0, 1}, {0, 1}};
        case Anchor::TopRight: return {{1, 1}, {1, 1}};
        case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
        case Anchor::BottomRight: return {{1, 0}, {1, 0}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::MiddleBand: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::MiddleColumn: return {{0.5f, 0}, {0.5f, 1}};
    }
    return {};
}

} // namespace

void Apply(const Place& place, UiRect& frame) {
    const engine::Rect span = SpanOf(place.anchor);
    const Vec2 pivot = place.pivot.value_or(span.Centre());
    frame.SetAnchors(span.min, span.max, pivot);

    const Vec2 stretches = span.Size(); // 1 along a stretching axis, else 0.
    const Margin& margin = place.margin;
    // Since `stretches` is 0 or 1 on each axis, the mix selects: size around the pivot at 0,
    // margins at 1, where the size is ignored. With TopEdge, height 60 and side margins of 8, the
    // pivot is (0.5, 1) and the offsets are (8, -60) and (-8, 0).
    frame.SetOffsets(place.at + glm::mix(-place.size * pivot, Vec2{margin.left, margin.bottom}, stretches),
                     place.at + glm::mix(place.size * (1.0f - pivot), -Vec2{margin.right, margin.top}, stretches));
}

// Each axis is judged alone, and a length of exactly 0 counts as left out.
Place OrSize(Place place, Vec2 usual) {
    if (place.size.x == 0) place.size.x = usual.x;
    if (place.size.y == 0) place.size.y = usual.y;
    return place;
}

Vec2 PointOf(Anchor anchor) {
    return SpanOf(anchor).Centre();
}
