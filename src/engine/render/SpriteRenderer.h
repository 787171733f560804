#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteHolder.h"

namespace engine {

/// A sprite in the world, with its pivot at the object's position and `kPixelsPerUnit` design pixels to a unit.
class SpriteRenderer : public Drawable, public SpriteHolder {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite_(std::move(sprite)) {}
    explicit SpriteRenderer(std::string_view path);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }

    /// Around the pivot, before flipping.
    Rect LocalBounds() const;
    Rect Bounds() const override { return FlippedTransform().Bounds(LocalBounds()); }
    void Draw(Painter& painter, const Material& with) const override;

    DrawMode drawMode = DrawMode::Simple;
    /// The area that a sliced or tiled sprite fills, in units.
    Vec2 size{1, 1};
    /// How far into the pattern a tiled sprite's lower-left corner lies, in units.
    Vec2 tileOffset{};
    bool flipX = false;
    bool flipY = false;

private:
    Affine FlippedTransform() const;

    SpritePtr sprite_;
};

} // namespace engine
