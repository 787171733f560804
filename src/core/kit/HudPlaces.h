#pragma once

#include "core/kit/Placing.h"

/// The middles of the action buttons, from the screen's lower right corner. The role panel puts its skill button
/// beside them.
namespace HudPlaces {

/// Use, sabotage and vent take turns here.
inline constexpr engine::Vec2 kUse{-84, 84};
inline constexpr engine::Vec2 kKill{-216, 84};
inline constexpr engine::Vec2 kReport{-84, 216};

/// From the left edge, where the drawer of disguises stands.
inline constexpr float kDrawerOpen = 140;
inline constexpr float kDrawerShut = -100;

inline Place ActionButton(const engine::Vec2& middle) {
    return {.anchor = Anchor::BottomRight, .at = middle, .pivot = engine::Vec2{0.5f, 0.5f}};
}

} // namespace HudPlaces
