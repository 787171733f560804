#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentSafe::SensitiveWord {

/// A word list and the character trie built from it. Words are taken exactly as listed: no case folding, no trimming.
class WordsLibrary {
public:
    struct ItemTree {
        char32_t Item = 0;
        bool IsEnd = false; ///< A listed word ends here.
        std::vector<ItemTree> Child;

        const ItemTree* Find(char32_t character) const;
    };

    /// Empty words are skipped.
    explicit WordsLibrary(std::vector<std::string> words = {});

    std::vector<std::string> Words;
    ItemTree Library{.Item = U'R'};

private:
    static std::vector<ItemTree> CreateTree(const std::vector<std::string>& words);
    static void AddChildTree(ItemTree& root, std::u32string_view word);
};

} // namespace ContentSafe::SensitiveWord
