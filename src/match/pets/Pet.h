#pragma once

#include <cstdint>

#include "core/Prelude.h"

class Actor;
namespace engine {
class Collider;
}

/// Trails its owner across the map. Its collider lies on a layer that meets nothing, so it blocks nobody.
class Pet : public Component {
public:
    /// Takes on the look of the pet that its owner has now. With none, it hides until the next `Init`.
    void Init();
    /// After its figure has been changed, as a Thief's is by a disguise.
    void ShowIfDressed();

    /// The owner's account, by which the pet finds it when it starts.
    int64_t actorId = 0;
    Ref<Actor> actor;
    Ref<SpriteRenderer> petRender;
    Ref<Animator> animator;
    /// Solid, but a trigger for the pet "Default".
    Ref<engine::Collider> collider;
    float lerpSpeed = 4;

private:
    void Start() override;
    void LateUpdate() override;
    void Follow();
};

/// At the root of the scene.
Ref<Pet> BuildPet(int64_t actorId);
