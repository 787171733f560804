#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Also the column of a language in every text table, and the number that is stored.
enum class E_LanguageType : int32_t { SChinese, TChinese, English, Japanese };

inline constexpr int kLanguageCount = 4;

/// From a tag ("zh-Hant", "ja") or a locale's name ("zh_TW.UTF-8"). None for a language that the game does not speak.
std::optional<E_LanguageType> ParseLanguage(std::string_view tag);
