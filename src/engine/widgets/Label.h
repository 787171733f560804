#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace engine {

/// Text in a rectangle, in the graphic's colour.
class Label : public Graphic {
public:
    /// All but its `color` counts.
    TextStyle style;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// What the text needs at full size; a wrapping label keeps its present width.
    Vec2 PreferredSize() const { return MeasureText(text_, style, Frame().Size().x); }
    /// Set again only when something has changed.
    const TextLayout& Layout();

    void Draw(Painter& painter, Color inherited) override;

protected:
    /// Lets a derived label move, replace or drop glyphs whenever the text has been set anew.
    virtual void ModifyGlyphs(TextLayout& /*layout*/) {}

private:
    /// What, besides the text, the layout was made from.
    struct Inputs {
        TextStyle style;
        Rect box;
        int fontRevision = 0;

        bool operator==(const Inputs&) const = default;
    };

    std::string text_;
    std::optional<Inputs> inputs_;
    TextLayout layout_;
};

} // namespace engine
