#pragma once

#include "core/Prelude.h"
#include "engine/render/Drawable.h"

/// Makes the sprite or mesh on its object cast shadows, lie in them, or both.
class LightSettings2D : public Component {
public:
    void Init();
    /// Off, the renderer has its own material again and shows at full brightness in the dark.
    void SetRecieveShadows(bool value);

    /// Read in every frame, but only of those that had it set when `ShadowController::SetOccluder` saw them.
    bool CastShadows = true;
    bool RecieveShadows = true;
    Ref<engine::Drawable> rend;
    engine::Material lit;
    engine::Material standard;
    bool hasInit = false;

private:
    void Start() override { SetRecieveShadows(RecieveShadows); }
};
