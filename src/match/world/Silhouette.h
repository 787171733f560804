#pragma once

#include "core/Prelude.h"
#include "engine/render/Drawable.h"

/// The shape of a sprite renderer's picture in one colour, without its soft shadow. Spread, and sorted behind the
/// picture, it is an outline.
class Silhouette : public engine::Drawable {
public:
    /// `spread` is in world units.
    explicit Silhouette(Ref<SpriteRenderer> picture, float spread = 0);

    engine::Rect Bounds() const override;
    void Draw(engine::Painter& painter, const engine::Material& with) const override;

private:
    Ref<SpriteRenderer> picture_;
    float spread_;
};
