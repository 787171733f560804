#pragma once

#include <string>
#include <string_view>

#include "core/language/LanguageManager.h"

/// The numbered texts of the lobby and its activities.
namespace LobbyTexts {

struct Text {
    int id;
    std::string_view fallback;

    std::string Get() const { return LanguageManager::GetLanguageText(id, fallback); }
};

inline constexpr Text kPlay{10001, "开始游戏"};
inline constexpr Text kDatePattern{10040, "yyyy年MM月dd日"};
inline constexpr Text kEnds{10041, "结束"};
inline constexpr Text kDays{10052, "天"};
inline constexpr Text kMatches{10084, "场"};
inline constexpr Text kMatching{10086, "匹配中"};
inline constexpr Text kCancelMatching{10091, "请先取消匹配"};

/// The caption of a start button during its search.
inline std::string Searching(int seconds) {
    return kMatching.Get() + "(" + std::to_string(seconds) + ")";
}

} // namespace LobbyTexts
