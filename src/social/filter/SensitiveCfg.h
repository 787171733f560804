#pragma once

#include <string>
#include <string_view>

#include "engine/scene/FirstValues.h"
#include "social/filter/WordsLibrary.h"

/// The filter for everything a player types that others will see. Its words are `assets/text/SensitiveWords.txt`.
class SensitiveCfg {
public:
    static void Init();
    /// `value` with a '*' for every UTF-16 unit of every listed word.
    static std::string SensitiveCheck(std::string_view value);

private:
    static inline ContentSafe::SensitiveWord::WordsLibrary library;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, library};
};
