#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

class LightSettings2D;

/// A door of a decontamination room. It shuts a few seconds after it was last opened.
class AutoCloseDoor : public Component {
public:
    void Open();
    void Close() { SetState(false); }

    int doorID = 0;
    /// True while open.
    bool state = false;

    /// Reads the bool "Open".
    Ref<Animator> anim;
    Ref<engine::Collider> coll;
    Ref<LightSettings2D> shadow;

private:
    void SetState(bool open);
};
