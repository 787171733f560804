#pragma once

#include "core/Prelude.h"
#include "core/kit/Looks.h"

/// Moves and sizes a rectangle as `place` says.
void Apply(const Place& place, UiRect& frame);

/// `place`, with `usual` for each length that it leaves out.
Place OrSize(Place place, Vec2 usual);

/// The anchor as a fraction of a rectangle, from its lower left.
Vec2 PointOf(Anchor anchor);
