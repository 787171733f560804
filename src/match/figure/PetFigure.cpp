/*
 * Builds a pet's picture and dresses it from a cosmetics row. The two belong together: dressing
 * expects the animator that building puts on the picture's object.
 */
#include "match/figure/PetFigure.h"

#include "app/global/Cosmetics.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/figure/FigureArt.h"
#include "match/figure/FigureLayout.h"

using namespace engine;

Ref<SpriteRenderer> BuildPetFigure(SceneObject& pet) {
    const auto object = SceneObject::Create("Figure", pet);
    object->SetLocalPosition({0, kFigureGround});
    const auto figure = object->Add<SpriteRenderer>();
    // Stays off until a pet with a picture brings a controller.
    object->Add<Animator>()->SetEnabled(false);
    return figure;
}

bool DressPetFigure(SpriteRenderer& figure, const PetData* pet, int ownerColorIdx, bool useHiden) {
    figure.SetSprite(FigureArt::ItemSprite(pet));
    figure.material = FigureArt::ItemMaterial(pet, ownerColorIdx, useHiden);
    const bool shown = figure.GetSprite() != nullptr;
    const auto animator = figure.Object().Get<Animator>();
    // `shown` implies a pet, since no pet yields no sprite, so the row can be read here without a
    // further test.
    animator->SetController(shown ? pet->LoadOverrideController() : nullptr);
    animator->SetEnabled(shown);
    return shown;
}
