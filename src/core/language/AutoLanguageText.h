#pragma once

#include <string>

#include "core/language/LanguageFollower.h"

/// Keeps the label on its object in the chosen language. The label's text at waking is the key, so what code writes
/// there later lasts only until the language next changes.
class AutoLanguageText : public LanguageFollower {
public:
    void ChangeText() { OnLanguageChangedEvent(); }

private:
    void TakeSource() override;
    void Rewrite() override;

    std::string originalString;
    Ref<Label> myText;
};
