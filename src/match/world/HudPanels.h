#pragma once

#include <vector>

#include "core/Prelude.h"

/// Where the HUD's pictures stand, in screen pixels: what the guide arrows and the name tags keep clear of. A picture
/// over the middle of the screen is left out, since there is no getting clear of it.
std::vector<engine::Rect> HudPanels(SceneObject& hud);

/// How much of `area` the rectangles cover, in square pixels.
float CoveredArea(const engine::Rect& area, const std::vector<engine::Rect>& covered);
