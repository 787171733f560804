#include "core/language/LanguageImg.h"

#include "core/language/LanguageManager.h"
#include "engine/widgets/Image.h"

void LanguageImg::Awake() {
    img = Object().Get<Image>();
    OnLanguageChangedEvent();
}

void LanguageImg::Rewrite() {
    img->SetSprite(LanguageManager::GetLanguageImage(id, img->GetSprite()));
}
