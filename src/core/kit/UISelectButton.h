#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

/// The skin of a button that has several numbered states. A tab is in state 1 while it is selected.
class UISelectButton : public Component {
public:
    Ref<Image> bg;
    Ref<Label> text;
    /// By state. A state without an entry keeps the colour that is showing.
    std::vector<Color> colorBg, colorText;
    std::vector<Ref<Image>> images;
    /// A block for each image, with one sprite for each state; there are as many states as images.
    std::vector<engine::SpritePtr> sprites;

    void SetState(int select);
    void SetColorState(std::string_view title, int select);
};
