/*
 * Colours a label by state number; the owner must fill `text` and `color` first, and `at` throws
 * for a missing entry.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/Label.h"

/// A text whose colour follows a numbered state.
class UISelectText : public Component {
public:
    Ref<Label> text;
    std::vector<Color> color;

    void SetState(int select) { text->SetColor(color.at(select)); }
    void SetColorState(std::string_view title, int select) {
        text->SetText(title);
        SetState(select);
    }
};
