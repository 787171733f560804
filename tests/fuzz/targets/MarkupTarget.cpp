/*
 * Checks the text functions against promises that hold for any input: escaping undoes itself when
 * stripped, and a layout's carets match its glyphs and point into the text. Stripping and layout
 * also get the raw bytes, which need not be valid UTF-8.
 */
#include "engine/base/Strings.h"
#include "engine/text/TextLayout.h"
#include "fuzz/harness/FuzzTarget.h"

using namespace engine;

namespace {

/// Any bytes as marked-up text: read, escaped and set in a box.
class MarkupTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        const std::string words = ValidUtf8(input);
        Require(StripMarkup("<b>" + EscapeMarkup(words) + "</b>") == words, "escaped words show as written");
        StripMarkup(input);

        for (const bool markup : {true, false}) {
            const TextStyle style{.minSize = 12, .wrap = markup || input.size() % 2 == 0, .markup = markup};
            // The length picks the width, from 0 to 299: an input of 650 bytes gets a box 50 wide.
            const TextLayout layout = LayOutText(input, style, {{0, 0}, {input.size() % 300, 80}});
            Require(layout.carets.size() == layout.glyphs.size() + 1,
                    "a caret stands before each glyph and at the end");
            const int offset = layout.OffsetAt(layout.CaretPosition(static_cast<int>(input.size() / 2)));
            Require(offset >= 0 && offset <= std::ssize(input), "a caret lies inside the text");
        }
    }
};

const bool registered = FuzzTarget::Register<MarkupTarget>("markup");

} // namespace
