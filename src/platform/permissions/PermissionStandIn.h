#pragma once

#include "engine/scene/Component.h"

/// Plays the phone's current activity, on which every permission is granted.
class PermissionStandIn : public engine::Component {
    void Awake() override;
};
