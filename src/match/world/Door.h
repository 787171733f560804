#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

class LightSettings2D;

/// A door that the ducks can shut. It opens again by itself.
class Door : public Component {
public:
    void SetStartOpen() { SwitchDoorState(StartOpen); }
    /// True opens it.
    void SwitchDoorState(bool state);

    /// The doors of one id close together.
    int doorId = 0;
    bool StartOpen = true;
    bool isOpen = true;
    float timer = 0;

    /// Reads the bool "Close".
    Ref<Animator> animator;
    Ref<engine::Collider> doorCollider;
    Ref<LightSettings2D> doorShadowHandle;

private:
    void Update() override;
};
