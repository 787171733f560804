/*
 * Subscribes in Start and passes each new toggle value to the listed pictures; no state is applied
 * here before the first change.
 */
#include "ui/widgets/UIToggle.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"

void UIToggle::ToggleImage::SetState(bool state) const {
    if (SetActive) {
        Image->Object().SetActive(!state);
    } else {
        Image->SetColor(state ? TrueColor : FalseColor);
    }
}

void UIToggle::ToggleValueChange(bool value) {
    for (const ToggleImage& image : ToggleImages) image.SetState(value);
}

void UIToggle::Start() {
    Object().Get<Toggle>()->changed.Add(this, &UIToggle::ToggleValueChange);
}
