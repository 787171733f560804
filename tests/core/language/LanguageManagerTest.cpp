/*
 * Checks how the language is chosen at start, how texts are looked up in it and how labels follow
 * a change. StartAgain reboots the app with a new LanguageManager, so a locale, a stored choice or
 * an option must be set before it is called. CallLanguageChanged switches the language while the
 * app runs, and that choice outlives a reboot.
 */
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/language/LanguageText.h"
#include "engine/widgets/Label.h"
#include "support/AppTest.h"

namespace {

struct Language : AppTest {
    E_LanguageType StartAgain() {
        Reboot();
        Spawn<LanguageManager>();
        // One frame passes before the language is read, so that the new manager has had its start.
        Step();
        return LanguageManager::Current();
    }
};

} // namespace

TEST_F(Language, TheOptionBeatsTheStoredChoiceWhichBeatsTheLocale) {
    options.device.locale = "zh_TW.UTF-8";
    EXPECT_EQ(StartAgain(), E_LanguageType::TChinese);
    // A locale in a language that the game does not speak falls back to English.
    options.device.locale = "fr_FR";
    EXPECT_EQ(StartAgain(), E_LanguageType::English);

    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    EXPECT_EQ(StartAgain(), E_LanguageType::Japanese);
    // A stored number that matches no language gives Simplified Chinese, not the English that the
    // French locale would lead to.
    DataPersist::SetInt("Language", 17);
    EXPECT_EQ(StartAgain(), E_LanguageType::SChinese);

    // The bad stored number is still there, but the option wins over it.
    options.settings.Set("language", "en");
    EXPECT_EQ(StartAgain(), E_LanguageType::English);
}

TEST_F(Language, TextsFollowTheLanguageAndFallBackToSimplifiedChinese) {
    ASSERT_EQ(StartAgain(), E_LanguageType::English);
    EXPECT_EQ(LanguageConfig::GetText("任\n务"), "TASK");
    // A text without a translation comes back unchanged, and an unknown number gives the default
    // passed with it.
    EXPECT_EQ(LanguageConfig::GetText("没有这一行"), "没有这一行");
    EXPECT_EQ(LanguageConfig::Format("我们中出了{0}个鸭子", 2), "There are 2 ducks on board");
    EXPECT_EQ(LanguageManager::GetLanguageText(1, "默认"), "默认");

    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    EXPECT_EQ(LanguageConfig::GetText("任\n务"), "タスク");
    EXPECT_EQ(LanguageConfig::GetText("再来一局"), "もう一回") << "the fixed phrases speak Japanese too";
    EXPECT_EQ(LanguageConfig::GetText("关闭"), "閉じる");
    EXPECT_EQ(LanguageManager::GetLanguageText(10034, "发送"), "送信");
    // Of two variants joined by a comma, Japanese gets the first.
    EXPECT_EQ(LanguageConfig::Pick("甲,乙"), "甲");
}

TEST_F(Language, ANumberedLabelCatchesUpWhenItIsEnabledAgain) {
    StartAgain();
    const auto label = Spawn<Label>();
    label->Object().Add<LanguageText>(10034);
    EXPECT_EQ(label->Text(), "Send");

    // While inactive the label misses the change and keeps its old text; activating it looks the
    // text up again. An active label changes at once.
    label->Object().SetActive(false);
    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    EXPECT_EQ(label->Text(), "Send");
    label->Object().SetActive(true);
    EXPECT_EQ(label->Text(), "送信");
    LanguageManager::instance->CallLanguageChanged(E_LanguageType::TChinese);
    EXPECT_EQ(label->Text(), "發送");
}

TEST_F(Language, ALabelTakesTheLanguagesFontOnlyWithATranslation) {
    ASSERT_EQ(StartAgain(), E_LanguageType::English);
    const auto label = Spawn<Label>();
    // A font that English would not choose, so that any unwanted change would show.
    label->style.font = "zh-Hant";
    EXPECT_EQ(LanguageConfig::GetText("没有这一行", *label), "没有这一行");
    EXPECT_EQ(LanguageManager::GetLanguageText(1, "默认", label.Get()), "默认");
    EXPECT_EQ(label->style.font, "zh-Hant") << "nothing was translated";

    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    EXPECT_EQ(LanguageManager::GetLanguageText(10034, "发送", label.Get()), "送信");
    EXPECT_EQ(label->style.font, "ja");
    LanguageManager::instance->CallLanguageChanged(E_LanguageType::TChinese);
    EXPECT_EQ(LanguageConfig::GetText("关闭", *label), "關閉");
    EXPECT_EQ(label->style.font, "zh-Hant");

    const auto numbered = Spawn<Label>();
    // The component sets the font as soon as it is added, without waiting for a change of
    // language.
    numbered->Object().Add<LanguageText>(10034);
    EXPECT_EQ(numbered->style.font, "zh-Hant");
    LanguageManager::instance->CallLanguageChanged(E_LanguageType::Japanese);
    EXPECT_EQ(numbered->style.font, "ja") << "it follows the language";
}
