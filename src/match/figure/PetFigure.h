#pragma once

#include "core/Prelude.h"

struct PetData;

/// Gives `pet` a picture that stands on the same ground as a figure at its position. The picture's object also has the
/// animator, which reads the bool "Move".
Ref<SpriteRenderer> BuildPetFigure(SceneObject& pet);

/// Answers false, and shows nothing, for no pet or one without a picture.
bool DressPetFigure(SpriteRenderer& figure, const PetData* pet, int ownerColorIdx, bool useHiden);
