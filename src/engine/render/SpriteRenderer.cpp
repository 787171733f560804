/*
 * Works out a rectangle around the sprite's pivot and a mirrored transform, and hands both to the
 * painter's call for the draw mode. `Bounds` uses the same two helpers. Without a sprite nothing
 * is drawn and the local bounds are empty.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view path) : sprite_(Resources::LoadSprite(path)) {}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    const Vec2 extent = drawMode == DrawMode::Simple ? sprite_->size / kPixelsPerUnit : size;
    // An extent of (2, 1) with its pivot at (0.5, 0) runs from (-1, 0) to (1, 1).
    return {-sprite_->pivot * extent, (1.0f - sprite_->pivot) * extent};
}

void SpriteRenderer::Draw(Painter& painter, const Material& with) const {
    if (!sprite_) return;
    const Affine transform = FlippedTransform();
    const Rect rect = LocalBounds();
    switch (drawMode) {
        case DrawMode::Simple: return painter.DrawSprite(*sprite_, transform, rect, GetColor(), with);
        case DrawMode::Sliced:
            return painter.DrawSliced(*sprite_, transform, rect, GetColor(), with, 1 / kPixelsPerUnit);
        case DrawMode::Tiled:
            return painter.DrawTiled(*sprite_, transform, rect, GetColor(), with, 1 / kPixelsPerUnit, tileOffset);
    }
}

// Mirrors about the pivot, not the middle: a sprite spanning 0 to 2 then spans -2 to 0.
Affine SpriteRenderer::FlippedTransform() const {
    Affine transform = Object().Transform();
    if (flipX) transform.xAxis = -transform.xAxis;
    if (flipY) transform.yAxis = -transform.yAxis;
    return transform;
}

} // namespace engine
