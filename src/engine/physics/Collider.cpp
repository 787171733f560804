/*
 * Keeps the collider's settings and tells the simulation when they change, which marks the
 * fixtures for rebuilding at the next sync.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"

namespace engine {

void Collider::SetShape(Shape::Any shape) {
    shape_ = std::move(shape);
    // Shapes are not compared, so setting the same one rebuilds as well.
    Changed();
}

void Collider::SetTrigger(bool trigger) {
    // `exchange` returns the old value, so setting the same one costs no rebuild.
    if (std::exchange(options_.trigger, trigger) != trigger) Changed();
}

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(options_.offset, offset) != offset) Changed();
}

void Collider::Changed() {
    Simulation::Current().Reshape(*this);
}

void Collider::OnEnable() {
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*this);
}

} // namespace engine
