/*
 * Draws another renderer's sprite as a flat shape, either once in place or as a ring of shifted
 * copies that together form an outline. The picture is read again at each draw, so a changed
 * sprite, flip or transform shows at once.
 */
#include "match/world/Silhouette.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

/// How many shifted copies make an outline.
constexpr int kOutlineCopies = 12;

// Alpha up to 0.55 vanishes and from 0.9 on is solid, which cuts off a faint shadow but keeps a
// smooth edge.
const Shader kSolidShape{"Silhouette", R"(
vec4 Shade() { return tint * smoothstep(0.55, 0.9, texture(_MainTex, uv).a); }
)",
                         true};

} // namespace

Silhouette::Silhouette(Ref<SpriteRenderer> picture, float spread) : picture_(std::move(picture)), spread_(spread) {
    material.shader = &kSolidShape;
    sortingOrder = picture_->sortingOrder;
}

Rect Silhouette::Bounds() const {
    return picture_->Bounds().Grown(spread_);
}

void Silhouette::Draw(Painter& painter, const Material& with) const {
    if (!picture_->GetSprite()) return;
    const Vec2 scale{picture_->flipX ? -1 : 1, 1};
    const int copies = spread_ > 0 ? kOutlineCopies : 1;
    for (int copy = 0; copy < copies; ++copy) {
        // Twelve copies stand 30 degrees apart; without spread the shift is zero and one copy is
        // enough.
        const Vec2 shift = DirectionOf(360.0f * copy / copies) * spread_;
        const Affine place = picture_->Object().Transform() * Affine::Of(shift, 0, scale);
        painter.DrawSprite(*picture_->GetSprite(), place, picture_->LocalBounds(), GetColor(), with);
    }
}
