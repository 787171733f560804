#include "ui/language/AutoLanguageText.h"

#include "engine/widgets/Label.h"
#include "ui/language/LanguageConfig.h"
#include "ui/language/LanguageManager.h"

void AutoLanguageText::ChangeText() {
    myText->SetText(LanguageConfig::GetText(originalString));
    LanguageManager::ApplyFont(myText);
    currLanguageType = LanguageManager::Current();
}

void AutoLanguageText::Awake() {
    myText = Object().Get<Label>();
    originalString = myText->Text();
    ChangeText();
}

void AutoLanguageText::OnEnable() {
    LanguageManager::LanguageChangedEvent.Add(this, &AutoLanguageText::ChangeText);
    if (currLanguageType != LanguageManager::Current()) ChangeText();
}

void AutoLanguageText::OnDisable() {
    LanguageManager::LanguageChangedEvent.Remove(this, &AutoLanguageText::ChangeText);
}
