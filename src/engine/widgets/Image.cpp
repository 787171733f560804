/*
 * Draws a sprite or plain colour, whole or in part. `Draw` sends a partial clockwise or
 * anticlockwise fill to the triangle fan and the rest to the straight path, both working from
 * `Area`, the rectangle after any aspect fit. Parts are given as fractions of that rectangle,
 * counted from its minimum corner, so that shape and texture are cut alike.
 */
#include "engine/widgets/Image.h"

#include <span>

#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

Rect Portion(const Rect& rect, const Rect& fractions) {
    return {glm::mix(rect.min, rect.max, fractions.min), glm::mix(rect.min, rect.max, fractions.max)};
}

// Filling from the right at 0.25 keeps x from 0.75 to 1. A radial kind comes here only when full,
// and the default then gives the whole rectangle.
Rect FilledFractions(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

/// The convex polygon less what lies outside the rectangle: a trimmed sprite holds no texels there.
std::vector<Vec2> CutToRect(std::span<const Vec2> polygon, const Rect& rect) {
    std::vector<Vec2> kept(polygon.begin(), polygon.end());
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const float edge = side < 0 ? rect.min[axis] : rect.max[axis];
            // Signed distance beyond this side: above zero is outside, and zero is kept.
            const auto outside = [&](Vec2 point) { return (point[axis] - edge) * side; };
            std::vector<Vec2> next;
            for (size_t i = 0; i < kept.size(); ++i) {
                const Vec2 from = kept[i], to = kept[(i + 1) % kept.size()];
                if (outside(from) <= 0) next.push_back(from);
                // The line crosses the side here, so the crossing is added: distances of 3 and -1
                // put it 3/4 of the way along.
                if ((outside(from) > 0) != (outside(to) > 0))
                    next.push_back(glm::mix(from, to, outside(from) / (outside(from) - outside(to))));
            }
            kept = std::move(next);
        }
    }
    return kept;
}

} // namespace

void Image::SetSprite(std::string_view path) {
    sprite_ = Resources::LoadSprite(path);
}

void Image::SetNativeSize() {
    if (sprite_) Frame().SetSize(sprite_->size);
}

void Image::Draw(Painter& painter, Color inherited) {
    if (fill_ <= 0 || (!sprite_ && !solid)) return;
    const bool radial = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise;
    if (radial && fill_ < 1) return DrawRadial(painter, GetColor() * inherited);
    DrawStraight(painter, GetColor() * inherited);
}

Rect Image::Area() const {
    const Rect bounds = Frame().LocalBounds();
    if (!keepsAspect || !sprite_) return bounds;
    const Vec2 fit = bounds.Size() / sprite_->size;
    // A 100 by 50 sprite in a 200 by 200 rectangle allows scales 2 and 4; the smaller gives 200 by
    // 100, centred.
    return Rect::Around(bounds.Centre(), sprite_->size * std::min(fit.x, fit.y));
}

void Image::DrawStraight(Painter& painter, Color color) const {
    const Affine& transform = Object().Transform();
    const Rect filled = FilledFractions(fillFrom, fill_), area = Portion(Area(), filled);
    if (!sprite_) return painter.DrawRect(transform, area, color);
    if (sprite_->IsSliced() && !keepsAspect) return painter.DrawSliced(*sprite_, transform, area, color, material);
    if (const auto piece = sprite_->Cut(area, filled))
        painter.DrawQuad(sprite_->texture.get(), piece->uv, transform, piece->rect, color, material);
}

// A fan of up to eight triangles, each from the middle to half a side.
void Image::DrawRadial(Painter& painter, Color color) const {
    // Steps of 45 degrees from the top put the corners on slice boundaries, so no triangle cuts
    // one off.
    constexpr float kSlice = 45, kTop = 90;
    const Rect area = Area();
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{glm::mix(area.min, area.max, fraction), sprite_ ? sprite_->UvAt(fraction) : Vec2{}};
    };
    const auto rimAt = [&](float swept) {
        const Vec2 ray = DirectionOf(kTop + (fillFrom == FillFrom::Clockwise ? -swept : swept));
        // Dividing by the longer component pushes the ray out to the side of the square: at 45
        // degrees it ends at fraction (1, 1).
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };

    std::vector<Vertex> fan;
    // A fill of 0.3 sweeps 108 degrees, in slices of 45, 45 and 18.
    for (float swept = 0, end = fill_ * 360; swept < end; swept += kSlice) {
        const std::array corners{Vec2(0.5f), rimAt(swept), rimAt(std::min(swept + kSlice, end))};
        const std::vector<Vec2> cut =
            sprite_ ? CutToRect(corners, sprite_->shown) : std::vector(corners.begin(), corners.end());
        // Triangles share the first point: a cut of five points gives three, and one of fewer than
        // three points gives none.
        for (size_t i = 2; i < cut.size(); ++i)
            fan.insert(fan.end(), {vertexAt(cut[0]), vertexAt(cut[i - 1]), vertexAt(cut[i])});
    }
    painter.DrawTriangles(sprite_ ? sprite_->texture.get() : nullptr, fan, Object().Transform(), color, material);
}

} // namespace engine
