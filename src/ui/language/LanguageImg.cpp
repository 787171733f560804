/*
 * Gives its object's image the sprite that LanguageManager returns for `id`, starting at waking.
 */
#include "ui/language/LanguageImg.h"

#include "engine/widgets/Image.h"
#include "ui/language/LanguageManager.h"

void LanguageImg::Awake() {
    img = Object().Get<Image>();
    OnLanguageChangedEvent();
}

void LanguageImg::Rewrite() {
    img->SetSprite(LanguageManager::GetLanguageImage(id, img->GetSprite()));
}
