/*
 * Tracks hover, press and lock flags and shades the control's own UiRect to match. Pointer events
 * go through SetState, which stores the flag and picks the colour again; a Button also passes
 * clicks on with its object.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/UiRect.h"

namespace engine {
namespace {

constexpr Color kHovered{0.94f, 0.94f, 0.96f};
constexpr Color kPressed{0.78f, 0.78f, 0.84f};
constexpr Color kLocked{0.62f, 0.62f, 0.68f, 0.45f};

} // namespace

void Control::SetInteractable(bool interactable) {
    SetState(interactable_, interactable);
}

void Control::Awake() {
    onEnter.Add(this, [this] { SetState(hovered_, true); });
    onExit.Add(this, [this] { SetState(hovered_, false); });
    onDown.Add(this, [this] { SetState(pressed_, true); });
    onUp.Add(this, [this] { SetState(pressed_, false); });
}

void Control::OnEnable() {
    PointerTarget::OnEnable();
    // Set directly, as the SetState below refreshes the shade for both flags.
    hovered_ = false;
    SetState(pressed_, false);
}

void Control::SetState(bool& flag, bool value) {
    flag = value;
    const auto frame = Object().Get<UiRect>();
    if (!frame || !shadesItself) return;
    // Locked wins over pressed, and pressed over hovered.
    frame->shade = !interactable_ ? kLocked : pressed_ ? kPressed : hovered_ ? kHovered : Color::White;
}

void Button::Awake() {
    Control::Awake();
    onClick.Add(this, [this] { clicked.Emit(Object()); });
}

} // namespace engine
