/*
 * Splits, trims and replaces text by bytes, and measures and slices it by UTF-16 units. The
 * unit-based functions first decode to whole characters, with bad bytes already replaced, so they
 * work on any input.
 */
#include "engine/base/Strings.h"

#include <cstdint>

#include <utf8cpp/utf8.h>

namespace engine {

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text whole. "a,,b" split at
    // "," gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    // The result is a view into the caller's text and must not outlive it.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    bool first = true;
    for (const std::string& piece : Split(text, from)) {
        // `to` goes between pieces, and inserted text is not searched again: "a-b-" with "-"
        // replaced by "+" gives "a+b+".
        if (!std::exchange(first, false)) result += to;
        result += piece;
    }
    return result;
}

std::string ValidUtf8(std::string_view text) {
    // The library throws on a sequence that the text's end cuts off; a closing space makes it an ordinary bad one.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u32string Decode(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    std::u32string characters;
    // The unchecked conversion needs valid input, which ValidUtf8 has just ensured.
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : Decode(text)) length += Utf16Units(character);
    return length;
}

std::string Utf16Slice(std::string_view text, int start, int count) {
    std::u32string kept;
    int position = 0;
    for (const char32_t character : Decode(text)) {
        // A character is kept only if both its ends lie in the slice. With units 0-1 for "a" and
        // 1-3 for an emoji, a slice of 2 from 0 keeps just the "a".
        const int end = position + Utf16Units(character);
        if (position >= start && end <= int64_t{start} + count) kept += character;
        position = end;
    }
    return Encode(kept);
}

} // namespace engine
