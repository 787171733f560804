#pragma once

#include "ui/kit/Looks.h"

class Node;

/// The middles of the action buttons, from the screen's lower right corner.
namespace HudPlaces {

/// Use, sabotage and vent take turns here.
inline constexpr engine::Vec2 kUse{-84, 84};
inline constexpr engine::Vec2 kKill{-216, 84};
inline constexpr engine::Vec2 kReport{-84, 216};

inline Place ActionButton(engine::Vec2 middle) {
    return {.anchor = Anchor::BottomRight, .at = middle, .pivot = engine::Vec2{0.5f, 0.5f}};
}

} // namespace HudPlaces

/// All that lies over the map while it is played: the joystick, the buttons, the status, the top bar and the coach.
void BuildHud(Node parent);
