#pragma once

#include <string>

#include "core/Prelude.h"
#include "ui/language/LanguageType.h"

/// Keeps the label on its object in the chosen language. The label's text at waking is the key, so what code writes
/// there later lasts only until the language next changes.
class AutoLanguageText : public Component {
public:
    void ChangeText();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string originalString;
    Ref<Label> myText;
    E_LanguageType currLanguageType = E_LanguageType::SChinese;
};
