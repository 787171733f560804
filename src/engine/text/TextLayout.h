#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/text/Markup.h"

namespace engine {

struct GlyphShape;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The side of an ideograph, in the units of the box.
    float size = 24;
    /// Above 0, text that overflows its box shrinks until it fits, but no further than this.
    float minSize = 0;
    bool bold = false;
    Color color = Color::White;
    Color outlineColor = Color::Hex(0x2b2340);
    /// Outside the letters; at most a fifth of `size` is drawn.
    float outlineWidth = 0;
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool markup = false;
    float lineSpacing = 1;
    /// The language whose face draws it, as `Fonts::SetLanguage` takes it; empty follows that.
    std::string_view font;

    bool operator==(const TextStyle&) const = default;
};

/// One character in its place. Blanks and line feeds have one too, without ink; tags have none.
struct Glyph {
    char32_t character = 0;
    /// In bytes, into the text with its tags.
    int offset = 0;
    /// On the baseline, at the glyph's left.
    Vec2 pen;
    float advance = 0;
    /// Around the ink.
    Rect quad;
    Color color;
    bool italic = false;
    const GlyphShape* shape = nullptr;

    bool HasInk() const { return shape && quad.min != quad.max; }
};

/// A place between two characters.
struct Caret {
    int offset = 0;
    /// At the bottom of its line.
    Vec2 position;
};

/// Text set in a box, y up. Setting and measuring need no graphics context.
struct TextLayout {
    /// With `size` as fitted.
    TextStyle style;
    /// In reading order. Whoever owns the layout may change or drop them before it is drawn.
    std::vector<Glyph> glyphs;
    /// One before each glyph and one at the end.
    std::vector<Caret> carets;
    /// Around the lines, which may overflow the box. Its size is the text's preferred size.
    Rect bounds;
    float lineHeight = 0;
    int lineCount = 0;

    /// The bottom of the caret before the character at this byte offset.
    Vec2 CaretPosition(int offset) const;
    /// The byte offset of the caret nearest to a point.
    int OffsetAt(Vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);
/// The preferred size, at the style's full size. `width` counts only when the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = std::numeric_limits<float>::max());

} // namespace engine
