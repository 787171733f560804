/*
 * Passes the sprite now showing through the language lookup and sets what comes back.
 */
#include "core/language/LanguageImg.h"

#include "core/language/LanguageManager.h"
#include "engine/widgets/Image.h"

void LanguageImg::TakeSource() {
    img = Object().Get<Image>();
}

void LanguageImg::Rewrite() {
    img->SetSprite(LanguageManager::GetLanguageImage(id, img->GetSprite()));
}
