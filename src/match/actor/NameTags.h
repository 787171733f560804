#pragma once

#include "core/Prelude.h"

/// Keeps the names over a crowd readable and out of the way: the nearest player's stays over its head, and each name
/// that would print over a nearer one, a panel of the HUD or the thing that the local player uses climbs above it; one
/// that cannot goes under its bird's feet instead, and one that fits nowhere fades where it stands.
class NameTags : public Component {
public:
    /// Between two names that stack, in units.
    static constexpr float kGap = 0.04f;

private:
    void LateUpdate() override;

    Ref<SceneObject> hud_;
};
