#pragma once

#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8.

namespace engine {

/// Keeps empty pieces and trims nothing, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Invalid bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// `text` with its invalid bytes replaced.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

/// Lengths that players and peers see count UTF-16 units, so a character beyond U+FFFF counts 2.
int Utf16Units(char32_t character);
int Utf16Length(std::string_view text);
/// The characters that lie wholly within `count` UTF-16 units from unit `start`: never half a character.
std::string Utf16Slice(std::string_view text, int start, int count);

} // namespace engine
