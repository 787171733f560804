/*
 * Matches a language tag by prefix, taking the first entry that fits.
 */
#include "core/language/LanguageType.h"

#include <utility>

std::optional<E_LanguageType> ParseLanguage(std::string_view tag) {
    using enum E_LanguageType;
    // The more specific tags come first.
    static constexpr std::pair<std::string_view, E_LanguageType> kTags[] = {
        {"zh-Hant", TChinese}, {"zh_TW", TChinese}, {"zh_HK", TChinese}, {"zh_MO", TChinese},
        {"zh", SChinese},      {"en", English},     {"ja", Japanese},
    };
    for (const auto& [prefix, language] : kTags) {
        if (!tag.starts_with(prefix)) continue;
        const std::string_view rest = tag.substr(prefix.size());
        // The prefix must end at a separator: "zh_TW.UTF-8" leaves ".UTF-8" and matches, while
        // "eng" leaves "g" and is refused.
        if (rest.empty() || rest.find_first_of("-_.@") == 0) return language;
    }
    return std::nullopt;
}
