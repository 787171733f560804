#pragma once

#include <string>
#include <string_view>

/// The display width of names, in which a character beyond ASCII is two columns wide.
namespace Extensions {

/// The character's length in UTF-8 bytes: 2 or more means a wide one.
int IsChineseChar(std::string_view ch);

/// The leading characters up to and including the one with which the width reaches `len`, so a wide last character
/// may pass it by one.
std::string SubString(std::string_view str, int len);

} // namespace Extensions
