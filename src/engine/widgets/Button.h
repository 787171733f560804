#pragma once

#include "engine/widgets/PointerTarget.h"

namespace engine {

/// Something to press. It darkens under the pointer and greys out when it is not interactable.
class Control : public PointerTarget {
public:
    bool IsInteractable() const override { return interactable_ && PointerTarget::IsInteractable(); }
    void SetInteractable(bool interactable);

    /// False for a control that draws its states itself.
    bool shadesItself = true;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetState(bool& flag, bool value);

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

class Button final : public Control {
public:
    /// With the button's object, so that several buttons can share one handler.
    Signal<SceneObject&> clicked;

private:
    void Awake() override;
};

} // namespace engine
