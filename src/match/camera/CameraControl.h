#pragma once

#include "core/Prelude.h"

class Actor;

/// Glides its object after a target, closing a fixed share of the distance each second.
class CameraController : public Component {
public:
    Ref<SceneObject> target;
    Vec2 endPoint{};
    float lerpSpeed = 3;

private:
    void Update() override;
};

/// The match's main camera.
class CameraControl final : public CameraController {
public:
    static inline Ref<CameraControl> Instance;

    void SetTarget(Ref<Actor> actor);
    void SetTarget(Ref<SceneObject> gameObject) { target = std::move(gameObject); }
    /// Skips the glide, for a target that has been put somewhere else altogether.
    void JumpToTarget();
    /// From now on it draws the other ghosts.
    void Die();

    Ref<Actor> targetActor;
    Ref<Camera> cam;

private:
    void Awake() override;
};
