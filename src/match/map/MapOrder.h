#pragma once

/// The sorting orders of a map, back to front. Players, pets and furniture all stand at `kUpright`.
namespace MapOrder {

inline constexpr int kBackdrop = -100;
inline constexpr int kUnderFloor = -90;
inline constexpr int kFloor = -80;
inline constexpr int kWallShadow = -79;
inline constexpr int kWallFace = -70;
inline constexpr int kWallTop = -60;
inline constexpr int kDecal = -50;
inline constexpr int kLamp = -40;
inline constexpr int kUpright = 0;
inline constexpr int kWeather = 40;
/// Arrows and markers, which nothing covers.
inline constexpr int kSign = 50;

} // namespace MapOrder

/// Everything on a later sorting layer is drawn over everything on an earlier one, whatever its order.
namespace SortingLayer {

inline constexpr int kDefault = 0;
/// The dead, who float over the map.
inline constexpr int kPlayer = 1;

} // namespace SortingLayer

/// The z of an upright thing whose foot is at `y`: what stands further south is drawn in front.
constexpr float DepthAt(float y) {
    return y / 1000;
}
