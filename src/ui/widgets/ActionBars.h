#pragma once

#include "core/Prelude.h"

namespace engine {
class Joystick;
}

/// The touch area of the movement joystick, which appears where the area is pressed.
class ActionBars : public Component {
public:
    Ref<engine::Joystick> joy;
    Ref<CanvasGroup> canvasGroup;

    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp();

private:
    void OnDisable() override { OnPointerUp(); }
};
