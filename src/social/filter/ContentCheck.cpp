/*
 * Finds listed words by walking a tree of characters and reports them masked or as a list.
 * WordsCheck does the matching for both, decoding the text and keying each matched character by
 * its UTF-16 position.
 */
#include "social/filter/ContentCheck.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace ContentSafe::SensitiveWord {

using engine::Utf16Units;

size_t ContentCheck::LongestWordAtStart(std::u32string_view text) const {
    size_t longest = 0;
    const WordsLibrary::ItemTree* node = &Library;
    for (size_t i = 0; i < text.size(); ++i) {
        node = node->Find(text[i]);
        if (!node) break;
        // With "ab" and "abcd" listed, "abce" gets as far as "abc" but returns 2, the last length
        // at which a word ended.
        if (node->IsEnd) longest = i + 1;
    }
    return longest;
}

std::map<int, char32_t> ContentCheck::WordsCheck(std::string_view text) const {
    const std::u32string characters = engine::Decode(text);
    std::map<int, char32_t> marked;
    size_t wordEnd = 0;
    int position = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Inside a word no new search starts. Without a match wordEnd equals i, so the character
        // stays unmarked.
        if (i >= wordEnd) wordEnd = i + LongestWordAtStart(std::u32string_view(characters).substr(i));
        if (i < wordEnd) marked[position] = characters[i];
        position += Utf16Units(characters[i]);
    }
    return marked;
}

std::string ContentCheck::SensitiveWordsReplace(std::string_view text, char newChar) const {
    const auto marked = WordsCheck(text);
    if (marked.empty()) return std::string(text);

    std::u32string masked;
    int position = 0;
    for (const char32_t character : engine::Decode(text)) {
        const int units = Utf16Units(character);
        // Positions advance here exactly as in WordsCheck, or the lookups would miss. A character
        // of two units becomes two copies of newChar.
        masked += marked.contains(position) ? std::u32string(units, newChar) : std::u32string(1, character);
        position += units;
    }
    return engine::Encode(masked);
}

std::string ContentCheck::SensitiveWordsReplace(const WordsLibrary& library, std::string_view text, char newChar) {
    return ContentCheck(library).SensitiveWordsReplace(text, newChar);
}

std::vector<std::string> ContentCheck::FindSensitiveWords(std::string_view text) const {
    std::vector<std::u32string> stretches;
    int next = -1;
    for (const auto& [position, character] : WordsCheck(text)) {
        // A gap starts a new stretch: matches at 0 to 1 and 2 to 3 join, while one starting at 3
        // after an end at 1 stands apart.
        if (position != next) stretches.emplace_back();
        stretches.back() += character;
        next = position + Utf16Units(character);
    }

    std::vector<std::string> found;
    for (const auto& stretch : stretches) {
        std::string word = engine::Encode(stretch);
        if (std::ranges::count(found, word) == 0) found.push_back(std::move(word));
    }
    return found;
}

std::vector<std::string> ContentCheck::FindSensitiveWords(const WordsLibrary& library, std::string_view text) {
    return ContentCheck(library).FindSensitiveWords(text);
}

} // namespace ContentSafe::SensitiveWord
