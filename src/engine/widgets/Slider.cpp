/*
 * Turns presses and drags on the rectangle into a value, and shows that value through the anchors
 * of the fill and the handle. Both setters end in SetValueSilently, which alone writes the value.
 */
#include "engine/widgets/Slider.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changed.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    // With min above max this gives min, where std::clamp would be undefined.
    value_ = std::max(min, std::min(wholeNumbers ? std::round(value) : value, max));

    const float share = max > min ? (value_ - min) / (max - min) : 0;
    const auto atShare = [&](Vec2 anchor) {
        anchor[vertical ? 1 : 0] = share;
        return anchor;
    };
    if (handle) handle->SetAnchors(atShare(handle->AnchorMin()), atShare(handle->AnchorMax()), handle->Pivot());
    if (fill) fill->SetAnchors(fill->AnchorMin(), atShare(fill->AnchorMax()), fill->Pivot());
}

void Slider::Awake() {
    Control::Awake();
    // Brings the starting value into range and places the handle, without emitting.
    SetValueSilently(value_);
    onDown.Add(this, &Slider::Follow);
    onDrag.Add(this, &Slider::Follow);
}

void Slider::Follow(const PointerEvent& event) {
    const auto frame = Object().Get<UiRect>();
    const Vec2 share = (frame->ToLocal(event.position) - frame->LocalBounds().min) / frame->Size();
    SetValue(Lerp(min, max, vertical ? share.y : share.x));
}

} // namespace engine
