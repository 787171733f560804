#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct BodyOptions {
    /// Moved only by its velocity or its transform: nothing stops or pushes it.
    bool kinematic = false;
    /// Whether knocks and torques turn it.
    bool rotates = false;
    /// Shows it between its last two steps, for a body that the camera follows.
    bool interpolate = false;
    float mass = 1;
    /// Only a panel has gravity.
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
};

/// Makes its object move, with the colliders on and under it. Setting the object's position puts the body there.
/// Lengths are world units, or the panel's pixels under a `PanelPhysics`.
class Body : public Component {
public:
    explicit Body(BodyOptions options = {}) : options_(options) {}

    const BodyOptions& Options() const { return options_; }
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float Spin() const { return spin_; }
    void SetSpin(float spin);

    // These act during the next step.
    void AddForce(Vec2 force);
    /// `point` is in the same space as the object's `Position`.
    void AddForceAt(Vec2 force, Vec2 point);
    void AddTorque(float torque);

    /// Stops, and ignores walls and gravity, until it is woken or set moving. It still meets triggers.
    void Sleep();
    void WakeUp() { asleep_ = false; }
    bool IsAsleep() const { return asleep_; }

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    BodyOptions options_;
    Vec2 velocity_;
    Vec2 force_;
    float spin_ = 0;
    float torque_ = 0;
    bool asleep_ = false;
    int id_ = 0;
};

} // namespace engine
