#pragma once

#include "core/Prelude.h"

/// The object layers of the match scene, by which cameras draw and colliders meet.
namespace MatchLayer {

inline constexpr int kGuide = 5; ///< Drawn by no camera: the guide arrows, which `GuideOverlay` shows.
inline constexpr int kActor = 8;
inline constexpr int kPet = 9; ///< Drawn as players are; its colliders meet nothing, so no wall or player stops it.
inline constexpr int kTerrain = 10;  ///< Walls and closed doors: they block feet, sight and voices.
inline constexpr int kObstacle = 11; ///< Furniture and the faces of walls: they block only feet.
inline constexpr int kTrigger = 12;  ///< What the use and vent buttons act on.
inline constexpr int kHidden = 14;   ///< Drawn by no camera: a player in a vent, the pet of a disguised one.
inline constexpr int kGhost = 17;    ///< Other dead players, drawn only for the dead.
inline constexpr int kLocalGhost = 20;
inline constexpr int kMorphed = 22;
inline constexpr int kCaught = 24;
inline constexpr int kOutdoorZone = 25;
inline constexpr int kPickup = 26; ///< Traps and mushrooms, which the caught float over.

/// Moves `root` and everything under it.
void Assign(SceneObject& root, int layer);

} // namespace MatchLayer
