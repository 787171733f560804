#pragma once

#include "engine/render/Material.h"
#include "engine/render/SpriteHolder.h"
#include "engine/widgets/Graphic.h"

namespace engine {

/// Where a partly filled image grows from. The radial fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite stretched over the rectangle; one with a slice border keeps its corners.
class Image final : public Graphic, public SpriteHolder {
public:
    Material material;
    FillFrom fillFrom = FillFrom::Left;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepsAspect = false;
    /// Without a sprite, draws plain colour rather than nothing.
    bool solid = false;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
    void SetSprite(std::string_view path);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// How much is drawn, clamped to 0 to 1.
    float Fill() const { return fill_; }
    void SetFill(float fill) { fill_ = Clamp01(fill); }

    void Draw(Painter& painter, Color inherited) override;

private:
    Rect Area() const;
    void DrawStraight(Painter& painter, Color color) const;
    void DrawRadial(Painter& painter, Color color) const;

    SpritePtr sprite_;
    float fill_ = 1;
};

} // namespace engine
