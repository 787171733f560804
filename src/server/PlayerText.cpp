/*
 * Turns what a player typed into text that others can be shown: `OneLine` cuts and flattens it,
 * and `UsableName` trims that result and refuses it when empty.
 */
#include "server/PlayerText.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace server {
namespace {

constexpr char32_t kLineSeparator = U'\u2028';
constexpr char32_t kParagraphSeparator = U'\u2029';

/// The C0 and C1 controls, delete, and the breaks that end a line.
bool BreaksTheLine(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f') || character == kLineSeparator ||
           character == kParagraphSeparator;
}

} // namespace

std::string OneLine(std::string_view text, int maxLength) {
    std::u32string characters = engine::Decode(engine::Utf16Slice(text, 0, maxLength));
    // One character becomes one space, so the text cannot outgrow the cut made above; "\r\n"
    // leaves two spaces.
    std::ranges::replace_if(characters, BreaksTheLine, U' ');
    return engine::Encode(characters);
}

std::optional<std::string> UsableName(std::string_view wanted) {
    const std::string line = OneLine(wanted, kMaxNameLength);
    // Trimming follows the replacement, so a name of nothing but line breaks has become spaces by
    // now and ends as none.
    const std::string_view name = engine::Trim(line);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

} // namespace server
