#pragma once

#include <span>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

struct TextLine {
    /// The glyphs from `first` up to, but without, `end`.
    size_t first = 0;
    size_t end = 0;
    /// Without the blanks at which it was wrapped.
    float width = 0;
    /// It ends inside a word that is longer than a whole line.
    bool splitsWord = false;
};

/// Breaks at line feeds and, to stay within `width`, between words and between ideographs, keeping punctuation with
/// the text it belongs to. There is always at least one line.
std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float width);

} // namespace engine
