/*
 * Turns a word list into a trie with one code point per level, so words with a common beginning
 * share nodes.
 */
#include "social/filter/WordsLibrary.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace ContentSafe::SensitiveWord {

const WordsLibrary::ItemTree* WordsLibrary::ItemTree::Find(char32_t character) const {
    const auto found = std::find_if(Child.begin(), Child.end(), [&](auto& child) { return child.Item == character; });
    return found == Child.end() ? nullptr : &*found;
}

WordsLibrary::WordsLibrary(std::vector<std::string> words) : Words(std::move(words)) {
    Library.Child = CreateTree(Words);
}

std::vector<WordsLibrary::ItemTree> WordsLibrary::CreateTree(const std::vector<std::string>& words) {
    ItemTree root;
    for (const auto& word : words) {
        if (!word.empty()) AddChildTree(root, engine::Decode(word));
    }
    return std::move(root.Child);
}

void WordsLibrary::AddChildTree(ItemTree& root, std::u32string_view word) {
    ItemTree* node = &root;
    for (const char32_t character : word) {
        auto& children = node->Child;
        const ItemTree* known = node->Find(character);
        // Find returns a const pointer, so its offset in children gives the same node back as a
        // mutable one.
        node = known ? &children[known - children.data()] : &children.emplace_back(ItemTree{.Item = character});
    }
    // The node may have children as well: with "ab" and "abc" listed, both b and c are ends. A
    // duplicate word sets the same flag again.
    node->IsEnd = true;
}

} // namespace ContentSafe::SensitiveWord
