#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

/// Moves scenery in depth while the local player stands in the trigger on its object.
class LayerController : public Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override { MoveTargets(other, enterZ); }
    void OnTriggerExit(engine::Collider& other) override { MoveTargets(other, exitZ); }

    /// With none, its own object moves.
    std::vector<Ref<SceneObject>> targets;
    float enterZ = 0;
    float exitZ = 0;

private:
    void MoveTargets(const engine::Collider& visitor, float z);
};
