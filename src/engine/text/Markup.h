#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

// Markup is <b>, <i> and <color=#RRGGBB>, each with its closing tag. Any other tag, and one left unmatched, is text.

namespace engine {

/// Makes a player's name or words safe to put inside marked-up text: they show exactly as written.
std::string EscapeMarkup(std::string_view text);
/// What a reader sees of marked-up text.
std::string StripMarkup(std::string_view text);

struct StyledCharacter {
    char32_t character = 0;
    /// In bytes, into the text with its tags.
    int offset = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// The characters of `text`, with its tags applied when `markup` is set. An invalid byte becomes U+FFFD.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup);

} // namespace engine
