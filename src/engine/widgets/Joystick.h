#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"

namespace engine {

/// A floating stick: whoever owns its touch area tells it where a press began and hands it the drags.
/// WASD and the arrows feed it too, while nothing covers that area and no field has the focus.
class Joystick final : public Component {
public:
    Ref<Graphic> area;
    Ref<UiRect> knob;
    /// How far the knob travels, in layout units.
    float range = 60;

    /// Of length 0 to 1.
    Vec2 Axes() const;

    void SetStart(Vec2 screenPoint) { start_ = screenPoint; }
    void Drag(const PointerEvent& event);
    void Release() { Push({}); }

private:
    void OnDisable() override { Release(); }
    void Push(Vec2 axes);

    Vec2 start_;
    Vec2 dragged_;
};

} // namespace engine
