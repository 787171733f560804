#pragma once

#include <vector>

#include "core/Prelude.h"

/// Recolours or hides pictures whenever the toggle on its object changes.
class UIToggle : public Component {
public:
    struct ToggleImage {
        Ref<engine::Image> Image;
        Color FalseColor;
        Color TrueColor;
        /// Shows the picture only while the toggle is off, instead of recolouring it.
        bool SetActive = false;

        void SetState(bool state) const;
    };

    std::vector<ToggleImage> ToggleImages;

    void ToggleValueChange(bool value);

private:
    void Start() override;
};
