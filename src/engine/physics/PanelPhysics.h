#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Gives the bodies and colliders under its object a world of their own, measured in the object's local pixels. They
/// meet nothing outside it, and do not notice when the panel slides or the window is resized. It may be added before
/// or after them: those already running move into its world at once.
class PanelPhysics : public Component {
public:
    static constexpr Vec2 kFalling{0, -981};

    /// In pixels a second squared.
    explicit PanelPhysics(Vec2 gravity = {}) : gravity(gravity) {}

    Vec2 gravity;

private:
    void Awake() override;
};

} // namespace engine
