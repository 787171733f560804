#pragma once

#include "core/Prelude.h"

class ActorView;

// Heights in a figure, in units from its object, which is at its middle.
inline constexpr float kFigureGround = -0.42f;
/// The middle of a name that clears the hats.
inline constexpr float kFigureNameHeight = 1.25f;

/// Gives `actor` an `ActorView`, a sorting group and an animated goose that faces right. `UpdateView` dresses it.
Ref<ActorView> BuildActorFigure(SceneObject& actor);
