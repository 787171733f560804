#pragma once

#include <string>
#include <vector>

/// The ready-made nicknames of `assets/text/nicknames.txt`, one table for every language.
class RandomNames {
public:
    static const std::vector<std::string>& RandomNameArray();
    /// Any entry alike, exactly as listed: a name listed twice comes twice as often.
    static std::string Draw();
    /// Without the white space, non-breaking included, that a few names end in.
    static std::string DrawTrimmed();
};
