#pragma once

#include "core/Prelude.h"

class Actor;

/// The name that floats over a player whom the local player can see.
class NickNameUI : public Component {
public:
    Ref<Label> txt;
    Ref<Actor> actor;

    /// Ducks see each other's names in red.
    void Init(Ref<Actor> owner);
    /// A label that is off waits outside the screen, still active, so that it can come back by itself.
    void SetEnable(bool state);

private:
    void LateUpdate() override;

    Ref<Camera> mCamera;
    bool enable = true;
};
