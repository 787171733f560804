#pragma once

#include <string>
#include <vector>

/// The ready-made nicknames of `assets/text/nicknames.txt`.
class RandomNames {
public:
    static const std::vector<std::string>& RandomNameArray();
    /// Exactly as listed.
    static std::string Draw();
    /// Without the white space, non-breaking included, that a few names end in.
    static std::string DrawTrimmed();
};
