/*
 * Applies a numbered state to a button's background, text and pictures, each from its own list.
 */
#include "core/kit/UISelectButton.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void UISelectButton::SetState(int select) {
    if (select < std::ssize(colorBg)) bg->SetColor(colorBg.at(select));
    if (select < std::ssize(colorText)) text->SetColor(colorText.at(select));
    // With 2 images, state 1 takes sprites 1 and 3; at() throws when a block is short.
    for (size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(sprites.at(select + i * images.size()));
}

void UISelectButton::SetColorState(std::string_view title, int select) {
    text->SetText(title);
    SetState(select);
}
