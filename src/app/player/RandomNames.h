#pragma once

#include <string>
#include <vector>

/// The ready-made nicknames of `assets/text/nicknames*.txt`.
class RandomNames {
public:
    /// The Chinese table.
    static const std::vector<std::string>& RandomNameArray();
    /// One that a player of the current language can read, exactly as listed.
    static std::string Draw();
    /// Without the white space, non-breaking included, that a few names end in.
    static std::string DrawTrimmed();
};
