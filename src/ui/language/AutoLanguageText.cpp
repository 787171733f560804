#include "ui/language/AutoLanguageText.h"

#include "engine/widgets/Label.h"
#include "ui/language/LanguageConfig.h"
#include "ui/language/LanguageManager.h"

void AutoLanguageText::Awake() {
    myText = Object().Get<Label>();
    originalString = myText->Text();
    ChangeText();
}

void AutoLanguageText::Rewrite() {
    myText->SetText(LanguageConfig::GetText(originalString));
    myText->style.font = LanguageManager::currLanguageFont(); // Also for a text that it does not translate.
}
