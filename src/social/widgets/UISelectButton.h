#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

namespace ZORP {

/// A button whose colours and pictures follow a numbered state. A tab is in state 1 while it is selected.
class UISelectButton : public Component {
public:
    Ref<Image> bg;
    Ref<Label> text;
    std::vector<Color> colorBg, colorText;
    std::vector<Ref<Image>> images;
    /// Picture `i` in state `s` shows entry `s + i * images.size()`.
    std::vector<engine::SpritePtr> sprites;

    void SetState(int select);
    void SetColorState(std::string_view title, int select);
};

} // namespace ZORP
