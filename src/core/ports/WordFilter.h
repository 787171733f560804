#pragma once

#include <string>
#include <string_view>

#include "core/ports/Port.h"

/// The sensitive-word filter, for what a player types that others will read. The social feature plugs its own in when
/// the game is put together; the lower ranks never name it.
class WordFilter : public Port<std::string (*)(std::string_view text)> {
public:
    /// `text` with a '*' for every UTF-16 unit of every listed word; unchanged until the filter is plugged in.
    static std::string Masked(std::string_view text);
};
