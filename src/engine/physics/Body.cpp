/*
 * Records the motion that `Simulation` takes up at its next step; setters replace a value, while
 * forces and torques add up until then.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Simulation.h"

namespace engine {

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    // Stopping a sleeping body does not wake it.
    if (velocity != Vec2{}) WakeUp();
}

void Body::SetSpin(float spin) {
    spin_ = spin;
    if (spin != 0) WakeUp();
}

void Body::AddForce(Vec2 force) {
    force_ += force;
    WakeUp();
}

void Body::AddForceAt(Vec2 force, Vec2 point) {
    const Vec2 arm = point - Object().Position();
    AddForce(force);
    // An arm of (2, 0) and a force of (0, 3) give 6, a counter-clockwise torque.
    AddTorque(arm.x * force.y - arm.y * force.x);
}

void Body::AddTorque(float torque) {
    torque_ += torque;
    WakeUp();
}

void Body::Sleep() {
    asleep_ = true;
    // Forces still pending go too, or they would act after waking.
    velocity_ = force_ = {};
    spin_ = torque_ = 0;
}

void Body::OnEnable() {
    Simulation::Current().Add(*this);
}

void Body::OnDisable() {
    Simulation::Current().Remove(*this);
}

} // namespace engine
