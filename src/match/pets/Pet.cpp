#include "match/pets/Pet.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/figure/PetFigure.h"

// PENDING(world): the pet
void Pet::Init() {}
void Pet::Start() {}
void Pet::LateUpdate() {}

Ref<Pet> BuildPet(int64_t actorId) {
    const auto object = SceneObject::Create("Pet");
    const auto pet = object->Add<Pet>();
    pet->actorId = actorId;
    pet->petRender = BuildPetFigure(*object);
    pet->animator = pet->petRender->Object().Get<Animator>();
    return pet;
}
