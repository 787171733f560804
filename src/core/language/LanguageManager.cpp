/*
 * Holds the current language and announces changes to it. Awake takes a first language from the
 * locale; Start loads the numbered texts and then settles the choice. Each switch goes through
 * SwitchTo, which updates the state before the listeners run.
 */
#include "core/language/LanguageManager.h"

#include <array>

#include "core/language/TextTable.h"
#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/io/Device.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

// Indexed by E_LanguageType, so the order must match the enumerators.
constexpr std::array<std::string_view, kLanguageCount> kFontLanguages = {"zh-Hans", "zh-Hant", "en", "ja"};

// A stored number may lie outside the enumeration; such a one becomes simplified Chinese, which
// keeps the font lookup in range.
E_LanguageType Spoken(E_LanguageType language) {
    const int number = static_cast<int>(language);
    return number >= 0 && number < kLanguageCount ? language : E_LanguageType::SChinese;
}

} // namespace

void LanguageManager::Awake() {
    // A second manager removes itself and leaves the first with its state.
    if (instance) return Object().DestroyNow();
    instance = this;
    Object().KeepAcrossScenes();
    currLanguageType = ParseLanguage(Device::Facts().locale).value_or(E_LanguageType::English);
}

void LanguageManager::Start() {
    LoadStrings();
    // A recognised setting is also stored as the choice; an unrecognised one falls through to the
    // stored choice.
    if (const auto asked = ParseLanguage(Application::Setting("language"))) return CallLanguageChanged(*asked);
    // Also when it is no change: the first scene's labels woke before the numbered texts were loaded.
    SwitchTo(storedChoice.get ? storedChoice.get() : currLanguageType);
}

void LanguageManager::LoadStrings() {
    for (const TextRow& row : ReadTextTable(AssetRoot() / "text/LanguageLibaray.tsv")) {
        // The id is split off, so column 0 is the first text. try_emplace refuses an id that is
        // already there.
        const bool added =
            row.size() > 1 && Strings.try_emplace(Parse<int>(row.front()), row.begin() + 1, row.end()).second;
        if (!added) throw std::runtime_error("The numbered text " + row.front() + " is empty or listed twice");
    }
}

void LanguageManager::CallLanguageChanged(E_LanguageType languageType) {
    SwitchTo(languageType);
    if (storedChoice.set) storedChoice.set(currLanguageType);
}

void LanguageManager::SwitchTo(E_LanguageType language) {
    currLanguageType = Spoken(language);
    Fonts::SetLanguage(kFontLanguages.at(static_cast<int>(currLanguageType)));
    // Last, because listeners read Current() and the font while they rewrite.
    LanguageChangedEvent.Emit();
}

const std::string& LanguageManager::InCurrentLanguage(const std::vector<std::string>& texts) {
    const int column = static_cast<int>(Current());
    // A row with two texts gives its first in Japanese, column 3. The result refers into `texts`,
    // which must outlive it.
    return texts.at(HasIndex(texts, column) ? column : 0);
}

std::string LanguageManager::GetLanguageText(int index, std::string_view normal, Label* label) {
    if (!instance || !instance->Strings.contains(index)) return std::string(normal);
    if (label) label->style.font = currLanguageFont();
    return InCurrentLanguage(instance->Strings.at(index));
}

std::string_view LanguageManager::currLanguageFont() {
    return kFontLanguages.at(static_cast<int>(Current()));
}
