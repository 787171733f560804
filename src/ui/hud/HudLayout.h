#pragma once

#include "core/kit/Node.h"

/// The middles of the action buttons, from the screen's lower right corner.
namespace HudPlaces {

/// Use, sabotage and vent take turns here.
inline constexpr engine::Vec2 kUse{-84, 84};
inline constexpr engine::Vec2 kKill{-216, 84};
inline constexpr engine::Vec2 kReport{-84, 216};

/// From the left edge, where the drawer of disguises stands.
inline constexpr float kDrawerOpen = 140;
inline constexpr float kDrawerShut = -100;

inline Place ActionButton(engine::Vec2 middle) {
    return {.anchor = Anchor::BottomRight, .at = middle, .pivot = engine::Vec2{0.5f, 0.5f}};
}

} // namespace HudPlaces

/// A round action button with its caption, at one of the `HudPlaces`.
Widget<Button> BuildAction(Node parent, std::string name, std::string_view face, std::string caption, Vec2 at);

/// All that lies over the map while it is played: the joystick, the buttons, the status, the top bar and the coach.
void BuildHud(Node parent);
