/*
 * Switches a toggle and its looks on a click, and switches off the others in its group when it
 * goes on.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

void ToggleGroup::Add(Ref<Toggle> toggle) {
    std::erase(toggles_, nullptr);
    toggle->group_ = this;
    toggles_.push_back(std::move(toggle));
}

void Toggle::Awake() {
    Control::Awake();
    SetOnSilently(on_);
    onClick.Add(this, [this] {
        if (!on_ || !group_ || group_->allowsNone) SetOn(!on_);
    });
}

void Toggle::Set(bool on, bool notify) {
    const bool isChange = std::exchange(on_, on) != on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
    if (!isChange) return;

    if (on && group_) {
        // Handlers of `changed` run inside this loop and may add to the group, so it walks a copy.
        for (const auto& other : std::vector(group_->toggles_)) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (notify) changed.Emit(on);
}

} // namespace engine
