#include "core/language/AutoLanguageText.h"

#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "engine/widgets/Label.h"

void AutoLanguageText::TakeSource() {
    myText = Object().Get<Label>();
    originalString = myText->Text();
}

void AutoLanguageText::Rewrite() {
    myText->SetText(LanguageConfig::GetText(originalString));
    myText->style.font = LanguageManager::currLanguageFont(); // Also for a text that it does not translate.
}
