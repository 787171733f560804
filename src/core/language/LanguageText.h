#pragma once

#include <string>

#include "core/language/LanguageFollower.h"

/// Shows a numbered text on its object's label, or in its drop-down list, whose text holds the options between commas.
/// What the object shows at waking stays when the number is unknown.
class LanguageText : public LanguageFollower {
public:
    enum class E_TextType { Normal, DropDown };

    explicit LanguageText(int id, E_TextType type = E_TextType::Normal) : ID(id), textType(type) {}

    void ChangeTextLanguage() { OnLanguageChangedEvent(); }

    int ID;

private:
    void TakeSource() override;
    void Rewrite() override;

    E_TextType textType;
    Ref<Label> myText;
    Ref<Dropdown> myDropdown;
    std::string originalString;
};
