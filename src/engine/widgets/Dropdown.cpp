/*
 * Keeps the chosen index within the options and the caption in step with it, and holds at most one
 * open list, which a choice closes before the value changes.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/base/Checked.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"

namespace engine {

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    // Compared after clamping, so asking for 9 of 3 options while on 2 emits nothing.
    if (value_ != before) changed.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
    if (options.empty()) return;
    value_ = std::clamp(index, 0, Count(options) - 1);
    if (caption) caption->SetText(options[value_]);
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    if (list_) std::exchange(list_, nullptr)->Destroy();
}

void Dropdown::Awake() {
    Control::Awake();
    SetValueSilently(value_);
    onClick.Add(this, [this] {
        if (!list_) list_ = Instantiate(buildList, *this);
    });
}

} // namespace engine
