#pragma once

/// The object layers of the match scene, by which cameras draw and colliders meet.
namespace MatchLayer {

inline constexpr int kGuide = 5; ///< The guide arrows, which security cameras leave out.
inline constexpr int kActor = 8;
inline constexpr int kTerrain = 10;  ///< Walls and closed doors: they block feet and sight.
inline constexpr int kObstacle = 11; ///< Furniture: it blocks only feet.
inline constexpr int kTrigger = 12;  ///< What the use and vent buttons act on.
inline constexpr int kHidden = 14;   ///< Drawn by no camera: a player in a vent, the pet of a disguised one.
inline constexpr int kGhost = 17;    ///< Other dead players, drawn only for the dead.
inline constexpr int kLocalGhost = 20;
inline constexpr int kMorphed = 22;
inline constexpr int kCaught = 24;
inline constexpr int kOutdoorZone = 25;
inline constexpr int kPickup = 26; ///< Traps and mushrooms, which the caught float over.

} // namespace MatchLayer
