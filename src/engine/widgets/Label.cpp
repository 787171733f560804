/*
 * Lays the text out again only when text, style, box or fonts have changed, and draws the kept
 * layout.
 */
#include "engine/widgets/Label.h"

#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"

namespace engine {

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The text is not among the compared inputs, so a new one must drop them.
    inputs_.reset();
}

const TextLayout& Label::Layout() {
    Inputs inputs{style, Frame().LocalBounds(), Fonts::Revision()};
    // Opaque, since `Draw` applies the alpha: a fade needs no new layout.
    inputs.style.color = GetColor().WithAlpha(1);
    if (inputs == inputs_) return layout_;

    inputs_ = inputs;
    layout_ = LayOutText(text_, inputs.style, inputs.box);
    ModifyGlyphs(layout_);
    return layout_;
}

void Label::Draw(Painter& painter, Color inherited) {
    if (!text_.empty()) painter.DrawText(Layout(), Object().Transform(), inherited.WithAlpha(inherited.a * Alpha()));
}

} // namespace engine
