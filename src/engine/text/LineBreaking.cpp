/*
 * Wraps text greedily: each call of NextLine takes glyphs from where the last line ended,
 * remembers the latest allowed break and returns there once ink passes the width. MayBreakBetween
 * decides which gaps allow a break. Advances and width must share one unit.
 */
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartLine =
    U",.!?:;)]}%’”…‥、。，．！？：；）］｝〉》」』】〕％・ー～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndLine = U"([{‘“（［｛〈《「『【〔￥＄";
/// A text must fit into the width that was measured for it, whatever the rounding on the way.
constexpr float kSlack = 1.0005f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000' || character == U'\u200B';
}

/// Chinese and Japanese put no blanks between words.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (before != U'-' && !BreaksAnywhere(before) && !BreaksAnywhere(after)) return false;
    return kNeverStartLine.find(after) == std::u32string_view::npos &&
           kNeverEndLine.find(before) == std::u32string_view::npos;
}

// With unit advances and width 3, "ab cd" overflows at c and returns to the break before it: end
// 3, width 2, the blank left out of the width. The first glyph is accepted whatever its width, so
// a line takes at least one while glyphs remain and the loop in BreakLines ends.
TextLine NextLine(std::span<const Glyph> glyphs, size_t first, float width) {
    std::optional<TextLine> atLastBreak;
    float pen = 0, inked = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') return {first, i + 1, inked};
        if (i > first && MayBreakBetween(glyphs[i - 1].character, character)) atLastBreak = {first, i, inked};
        pen += glyphs[i].advance;
        if (IsBlank(character)) continue;
        if (i > first && pen / kSlack > width) return atLastBreak.value_or(TextLine{first, i, inked, true});
        inked = pen;
    }
    return {first, glyphs.size(), std::max(inked, std::min(pen, width))};
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float width) {
    std::vector<TextLine> lines{NextLine(glyphs, 0, width)};
    while (lines.back().end < glyphs.size()) lines.push_back(NextLine(glyphs, lines.back().end, width));
    // A closing line feed opens an empty line, which gives the caret a place.
    if (!glyphs.empty() && glyphs.back().character == U'\n') lines.push_back({glyphs.size(), glyphs.size()});
    return lines;
}

} // namespace engine
