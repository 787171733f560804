#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "social/filter/WordsLibrary.h"

namespace ContentSafe::SensitiveWord {

/// Finds a library's words in a text: from the left, the longest word at each place, never overlapping.
/// The library must outlive the check.
class ContentCheck {
public:
    explicit ContentCheck(const WordsLibrary& library, std::string text = {})
        : Text(std::move(text)), Library(library.Library) {}

    /// The characters that belong to listed words, by their position in UTF-16 units.
    std::map<int, char32_t> WordsCheck(std::string_view text) const;

    /// Writes `newChar` over every UTF-16 unit of every listed word, so the text keeps its length.
    std::string SensitiveWordsReplace(std::string_view text, char newChar) const;
    std::string SensitiveWordsReplace(char newChar) const { return SensitiveWordsReplace(Text, newChar); }
    static std::string SensitiveWordsReplace(const WordsLibrary& library, std::string_view text, char newChar);

    /// Each matched stretch once, in order. Listed words that touch count as one stretch.
    std::vector<std::string> FindSensitiveWords(std::string_view text) const;
    std::vector<std::string> FindSensitiveWords() const { return FindSensitiveWords(Text); }
    static std::vector<std::string> FindSensitiveWords(const WordsLibrary& library, std::string_view text);

    std::string Text;
    const WordsLibrary::ItemTree& Library;

private:
    size_t LongestWordAtStart(std::u32string_view text) const;
};

} // namespace ContentSafe::SensitiveWord
