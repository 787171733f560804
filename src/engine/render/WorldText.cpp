/*
 * Both measuring and drawing go through one cached layout in design pixels, which a matrix scales
 * to world units.
 */
#include "engine/render/WorldText.h"

#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"

namespace engine {

Rect WorldText::Bounds() const {
    return PixelsToWorld().Bounds(Layout().bounds.Grown(style.outlineWidth));
}

void WorldText::Draw(Painter& painter, const Material& with) const {
    painter.DrawText(Layout(), PixelsToWorld(), GetColor(), with);
}

const TextLayout& WorldText::Layout() const {
    // `style` is public and can change without a call, so the whole source is compared on each
    // use.
    if (source_.text == text_ && source_.style == style && source_.fonts == Fonts::Revision()) return layout_;
    source_ = {text_, style, Fonts::Revision()};
    TextStyle unbounded = style;
    unbounded.wrap = false;
    unbounded.minSize = 0;
    return layout_ = LayOutText(text_, unbounded, {});
}

Affine WorldText::PixelsToWorld() const {
    return Object().Transform() * Affine::Of({}, 0, Vec2(1 / kPixelsPerUnit));
}

} // namespace engine
