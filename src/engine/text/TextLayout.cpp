/*
 * Sets text in a box: ReadGlyphs looks up shapes and advances in ems, Block breaks them into lines
 * at one size, and Place writes final positions and carets. As advances stay in ems until Place,
 * LayOutText can retry smaller sizes by rebuilding only the Block. Place must run once per layout,
 * since it scales the advances in place and counts the lines. MeasureText stops after the Block.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

// In ems. The faces' own line heights differ, and leave room for scripts that the game does not write.
constexpr float kLineHeight = 1.25f;
/// Above the line's bottom; it centres both ideographs and capitals.
constexpr float kBaseline = 0.25f;

constexpr float kShrinkStep = 0.95f;
constexpr float kUnbounded = std::numeric_limits<float>::max();

bool IsInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// Not yet placed, with advances in ems.
std::vector<Glyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
    std::vector<Glyph> glyphs;
    for (const StyledCharacter& styled : ReadCharacters(text, style.markup)) {
        Glyph glyph{.character = styled.character, .offset = styled.offset, .italic = styled.italic};
        // The alphas multiply, so fading the style fades tagged colours too.
        glyph.color = styled.color ? styled.color->WithAlpha(styled.color->a * style.color.a) : style.color;
        // A tab counts as invisible, being below the blank in code order, so it is looked up as a
        // blank to gain a width.
        const char32_t drawn = styled.character == U'\t' ? U' ' : styled.character;
        if (!IsInvisible(drawn)) {
            glyph.shape = &Fonts::ShapeOf(drawn, style.bold || styled.bold, style.font);
            glyph.advance = glyph.shape->advance;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

/// The lines of a text at one size.
struct Block {
    std::vector<TextLine> lines;
    Vec2 size;

    Block(std::span<const Glyph> glyphs, const TextStyle& style, float width)
        : lines(BreakLines(glyphs, style.wrap ? width / style.size : kUnbounded)) {
        // Three lines at spacing 1 take 1.25 * 3 = 3.75 ems, which is 90 at size 24.
        const float ems = kLineHeight * (1 + (lines.size() - 1) * style.lineSpacing);
        size = Vec2(std::ranges::max(lines, {}, &TextLine::width).width, ems) * style.size;
    }

    // At size 24 a single line is 30 high but passes in a box 24 high, as the slack is 6. A split
    // word counts as a misfit, so shrinking goes on to keep words whole.
    bool Fits(Vec2 room, float fontSize) const {
        // The blank above the first line and below the last may stick out.
        const Vec2 slack{0.01f, (kLineHeight - 1) * fontSize};
        return size.x <= room.x + slack.x && size.y <= room.y + slack.y &&
               std::ranges::none_of(lines, &TextLine::splitsWord);
    }
};

/// From 0 for the left or top to 1 for the right or bottom.
template <class Align>
float Share(Align align) {
    return static_cast<int>(align) / 2.0f;
}

void Place(TextLayout& layout, const Block& block, const Rect& box, int textLength) {
    const TextStyle& style = layout.style;
    const auto leftOf = [&](float width) { return box.min.x + (box.Size().x - width) * Share(style.horizontal); };
    const float top = box.max.y - (box.Size().y - block.size.y) * Share(style.vertical);
    layout.bounds = {{leftOf(block.size.x), top - block.size.y}, {leftOf(block.size.x) + block.size.x, top}};
    layout.lineHeight = kLineHeight * style.size;

    Vec2 caret;
    for (const TextLine& line : block.lines) {
        // lineCount serves as the index of this line before it is raised, so the first line's
        // bottom lies one line height below the top.
        caret = {leftOf(line.width * style.size),
                 top - layout.lineHeight * (1 + layout.lineCount++ * style.lineSpacing)};
        for (Glyph& glyph : std::span(layout.glyphs).subspan(line.first, line.end - line.first)) {
            layout.carets.push_back({glyph.offset, caret});
            const Rect ink = glyph.shape ? glyph.shape->ink : Rect();
            glyph.pen = caret + Vec2(0, kBaseline * style.size);
            glyph.quad = {glyph.pen + ink.min * style.size, glyph.pen + ink.max * style.size};
            glyph.advance *= style.size;
            caret.x += glyph.advance;
        }
    }
    layout.carets.push_back({textLength, caret});
}

} // namespace

Vec2 TextLayout::CaretPosition(int offset) const {
    if (carets.empty()) return {};
    // The carets ascend by offset, so a position inside a tag or a multi-byte character goes to
    // the next caret, and one past the end to the last.
    const auto found = std::ranges::lower_bound(carets, offset, {}, &Caret::offset);
    return (found == carets.end() ? carets.back() : *found).position;
}

int TextLayout::OffsetAt(Vec2 point) const {
    if (carets.empty()) return 0;
    const auto lineThenColumn = [&](const Caret& caret) {
        // Pairs compare the line distance first, so the column decides only among carets of
        // equally near lines.
        return std::pair(std::abs(caret.position.y + lineHeight / 2 - point.y), std::abs(caret.position.x - point.x));
    };
    return std::ranges::min(carets, {}, lineThenColumn).offset;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout{.style = style, .glyphs = ReadGlyphs(text, style)};
    TextStyle& fitted = layout.style;
    Block block(layout.glyphs, fitted, box.Size().x);
    while (style.minSize > 0 && fitted.size > style.minSize && !block.Fits(box.Size(), fitted.size)) {
        fitted.size = std::max(style.minSize, fitted.size * kShrinkStep);
        // Taken from the original style each time, so the ratio to the size stays fixed.
        fitted.outlineWidth = style.outlineWidth * fitted.size / style.size;
        block = Block(layout.glyphs, fitted, box.Size().x);
    }
    Place(layout, block, box, static_cast<int>(text.size()));
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return Block(ReadGlyphs(text, style), style, width).size;
}

} // namespace engine
