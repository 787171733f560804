#include "ui/language/AutoLanguageText.h"

#include "engine/widgets/Label.h"
#include "ui/language/LanguageConfig.h"

void AutoLanguageText::Awake() {
    myText = Object().Get<Label>();
    originalString = myText->Text();
    ChangeText();
}

void AutoLanguageText::Rewrite() {
    myText->SetText(LanguageConfig::GetText(originalString));
}
