#pragma once

#include <string>

#include "core/language/LanguageType.h"

/// The pass screen's words. They start as written here, in simplified Chinese, and are read from the numbered texts
/// only when the screen is shown in another language than the one they were last taken for; the table's simplified
/// Chinese rows therefore show only after a switch back from another language.
struct PassTexts {
    std::string closeTodayAD = "关闭本日广告";
    std::string startMatch = "开始匹配";
    std::string matching = "匹配中";
    std::string cancelMatching = "请先取消匹配";
    std::string removeAd = "<color=#ff461f><b>永久</b></color>去广告累计进度<color=#FFFF00>{0}</color>/{1}";
    std::string day = "天";
    std::string one = "个";
    std::string chip = "碎片";
    E_LanguageType language = E_LanguageType::SChinese;

    /// Re-reads them when `current` is not their language.
    void Follow(E_LanguageType current);
    /// The match button's caption during a search.
    std::string Searching(int seconds) const { return matching + "(" + std::to_string(seconds) + ")"; }
};
