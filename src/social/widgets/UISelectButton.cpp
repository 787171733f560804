/*
 * Applies a numbered state to a button from its colour and picture lists, where `at` throws for a
 * number that has no entry.
 */
#include "social/widgets/UISelectButton.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace ZORP {

void UISelectButton::SetState(int select) {
    bg->SetColor(colorBg.at(select));
    text->SetColor(colorText.at(select));
    for (size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(sprites.at(select + i * images.size()));
}

void UISelectButton::SetColorState(std::string_view title, int select) {
    text->SetText(title);
    SetState(select);
}

} // namespace ZORP
