#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/language/LanguageType.h"
#include "engine/scene/FirstValues.h"

/// The current language, and the numbered texts of `assets/text/LanguageLibaray.tsv`. It outlives scenes.
/// The font follows the language for every label that has none of its own; a label gets one when it is given a
/// translated text with itself as the label.
///
/// The language at start is the setting "language" when that is given, else the stored choice, else the device's
/// locale. The static operations also work without an instance, in simplified Chinese.
class LanguageManager : public Component {
public:
    /// Where the choice of language is kept. The progress store, which stands above this service, hands its two
    /// operations down as the program loads; they hold for the process. Without them no choice is read or kept.
    struct StoredChoice {
        E_LanguageType (*get)();
        void (*set)(E_LanguageType);
    };
    static inline StoredChoice storedChoice{}; ///< Handed down as the program loads, so kept for the process.

    static inline Ref<LanguageManager> instance;
    static inline Signal<> LanguageChangedEvent;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, LanguageChangedEvent};

    static E_LanguageType Current() { return instance ? instance->currLanguageType : E_LanguageType::SChinese; }
    /// The current language's entry of `texts`, which must not be empty; the first when it has none.
    static const std::string& InCurrentLanguage(const std::vector<std::string>& texts);

    /// `normal` for an id that is not loaded. For one that is, the `label` takes the current language's font.
    static std::string GetLanguageText(int index, std::string_view normal, engine::Label* label = nullptr);
    /// The face of the current language, for `TextStyle::font`.
    static std::string_view currLanguageFont();
    /// Pictures are the same in every language.
    template <class Picture>
    static Picture GetLanguageImage(int /*id*/, Picture picture) {
        return picture;
    }

    /// Switches, tells the listeners and stores the choice.
    void CallLanguageChanged(E_LanguageType languageType);

    E_LanguageType currLanguageType = E_LanguageType::SChinese;

private:
    void Awake() override;
    void Start() override;
    void LoadStrings();
    void SwitchTo(E_LanguageType language);

    std::map<int, std::vector<std::string>> Strings;
};
