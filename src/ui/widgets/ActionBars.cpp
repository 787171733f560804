/*
 * Moves the joystick to the press, shows it, forwards drags, then releases it and hides it when
 * the touch ends.
 */
#include "ui/widgets/ActionBars.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Joystick.h"

void ActionBars::OnPointerDown(const PointerEvent& event) {
    canvasGroup->SetAlpha(1);
    joy->Object().SetPosition(event.position);
    joy->SetStart(event.position);
}

void ActionBars::OnDrag(const PointerEvent& event) {
    joy->Drag(event);
}

void ActionBars::OnPointerUp() {
    joy->Release();
    canvasGroup->SetAlpha(0);
}
