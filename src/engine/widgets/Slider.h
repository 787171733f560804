#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/UiRect.h"

namespace engine {

/// A value along the length of its rectangle, from left to right or from bottom to top.
class Slider final : public Control {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// The slider drives their anchors: the fill reaches, and the handle stands at, the value. Either may be empty.
    Ref<UiRect> fill, handle;
    Signal<float> changed;

    float Value() const { return value_; }
    /// Clamps, and emits `changed` when it is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void Awake() override;
    void Follow(const PointerEvent& event);

    float value_ = 0;
};

} // namespace engine
