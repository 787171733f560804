/*
 * Swaps the pass screen's captions for the numbered texts of another language.
 */
#include "lobby/pass/PassTexts.h"

#include "core/language/LanguageManager.h"

void PassTexts::Follow(E_LanguageType current) {
    if (current == language) return;
    // Remembered so that further openings in this language return early. UIGataPass calls this
    // before it writes any caption.
    language = current;
    closeTodayAD = LanguageManager::GetLanguageText(10088, "关闭本日广告:");
    startMatch = LanguageManager::GetLanguageText(10085, "开始匹配");
    matching = LanguageManager::GetLanguageText(10086, "匹配中");
    cancelMatching = LanguageManager::GetLanguageText(10091, "请先取消匹配");
    removeAd = LanguageManager::GetLanguageText(10089, "Error");
    day = LanguageManager::GetLanguageText(10092, "1天");
    one = LanguageManager::GetLanguageText(10090, "1个");
    chip = LanguageManager::GetLanguageText(10087, "碎片");
}
