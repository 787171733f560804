/*
 * Cuts a string by display width, one decoded character at a time, so no UTF-8 sequence is split.
 */
#include "core/util/Extensions.h"

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"

namespace Extensions {

int IsChineseChar(std::string_view ch) {
    return engine::Count(ch);
}

std::string SubString(std::string_view str, int len) {
    std::string kept;
    int width = 0;
    for (const char32_t code : engine::Decode(str)) {
        const std::string character = engine::Encode({&code, 1});
        kept += character;
        // A character that takes two UTF-16 units counts as four columns.
        width += IsChineseChar(character) >= 2 ? 2 * engine::Utf16Length(character) : 1;
        // Tested after appending, so text that is not empty keeps at least one character even for
        // a `len` of 0.
        if (width >= len) break;
    }
    return kept;
}

} // namespace Extensions
