/*
 * Turns spaced hex digits into raw bytes, so that tests can spell out wire data.
 */
#pragma once

#include <sstream>
#include <string>

/// The bytes of "02 00 86 00".
inline std::string Bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string bytes;
    for (int byte = 0; digits >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}
