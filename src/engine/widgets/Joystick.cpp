/*
 * Turns a drag, or failing that the held keys, into a direction no longer than 1, and moves the
 * knob with the drag.
 */
#include "engine/widgets/Joystick.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
namespace {

Vec2 KeyboardDirection() {
    const auto held = [](Key letter, Key arrow) { return Input::IsKeyDown(letter) || Input::IsKeyDown(arrow) ? 1 : 0; };
    return Normalised(
        Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

} // namespace

Vec2 Joystick::Axes() const {
    if (dragged_ != Vec2{}) return dragged_;
    const Vec2 keys = KeyboardDirection();
    if (keys == Vec2{} || !area) return {};
    const UiSystem& ui = UiSystem::Current();
    return ui.Focus() || ui.IsCovered(*area) ? Vec2{} : keys;
}

void Joystick::Drag(const PointerEvent& event) {
    // Goes from zero towards the drag by at most 1: with range 60 and scale 2, 60 pixels give 0.5,
    // and 120 or more give 1.
    Push(MoveTowards({}, (event.position - start_) / (range * Canvas::ScaleFactor()), 1));
}

void Joystick::Push(Vec2 axes) {
    dragged_ = axes;
    if (knob) knob->SetAnchoredPosition(axes * range);
}

} // namespace engine
