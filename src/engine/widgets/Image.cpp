#include "engine/widgets/Image.h"

#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

Rect Portion(const Rect& rect, const Rect& fractions) {
    return {glm::mix(rect.min, rect.max, fractions.min), glm::mix(rect.min, rect.max, fractions.max)};
}

Rect FilledFractions(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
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
    return Rect::Around(bounds.Centre(), sprite_->size * std::min(fit.x, fit.y));
}

void Image::DrawStraight(Painter& painter, Color color) const {
    const Affine& transform = Object().Transform();
    const Rect filled = FilledFractions(fillFrom, fill_), area = Portion(Area(), filled);
    if (!sprite_) return painter.DrawRect(transform, area, color);
    if (sprite_->IsSliced() && !keepsAspect) return painter.DrawSliced(*sprite_, transform, area, color, material);
    painter.DrawQuad(sprite_->texture.get(), Portion(sprite_->uv, filled), transform, area, color, material);
}

// A fan of up to eight triangles, each from the middle to half a side.
void Image::DrawRadial(Painter& painter, Color color) const {
    constexpr float kSlice = 45, kTop = 90;
    const Rect area = Area();
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{glm::mix(area.min, area.max, fraction), sprite_ ? sprite_->UvAt(fraction) : Vec2{}};
    };
    const auto rimAt = [&](float swept) {
        const Vec2 ray = DirectionOf(kTop + (fillFrom == FillFrom::Clockwise ? -swept : swept));
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    std::vector<Vertex> fan;
    for (float swept = 0, end = fill_ * 360; swept < end; swept += kSlice) {
        fan.insert(fan.end(), {vertexAt({0.5f, 0.5f}), rimAt(swept), rimAt(std::min(swept + kSlice, end))});
    }
    painter.DrawTriangles(sprite_ ? sprite_->texture.get() : nullptr, fan, Object().Transform(), color, material);
}

} // namespace engine
