/*
 * Keeps the text found at waking as the fallback for an unknown number, and writes either a label
 * or a drop-down's options and caption.
 */
#include "core/language/LanguageText.h"

#include <fmt/format.h>

#include "core/language/LanguageManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"

void LanguageText::TakeSource() {
    if (textType == E_TextType::Normal) {
        myText = Object().Get<Label>();
        originalString = myText->Text();
    } else {
        myDropdown = Object().Get<Dropdown>();
        // Joined in the form that Rewrite splits again, so an option must not contain a comma
        // itself.
        originalString = fmt::format("{}", fmt::join(myDropdown->options, ","));
    }
}

void LanguageText::Rewrite() {
    const std::string text = LanguageManager::GetLanguageText(
        ID, originalString, (textType == E_TextType::Normal ? myText : myDropdown->caption).Get());
    if (textType == E_TextType::Normal) return myText->SetText(text);

    const auto parts = engine::Split(text, ",");
    // A translation needs at least as many parts as there are options; at() throws on fewer.
    for (size_t i = 0; i < myDropdown->options.size(); ++i) myDropdown->options[i] = parts.at(i);
    myDropdown->caption->SetText(parts.front());
}
