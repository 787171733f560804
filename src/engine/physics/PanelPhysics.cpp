/*
 * Has the colliders under a new panel sorted into worlds again.
 */
#include "engine/physics/PanelPhysics.h"

#include "engine/physics/Simulation.h"

namespace engine {

void PanelPhysics::Awake() {
    Simulation::Current().Rehome(Object());
}

} // namespace engine
