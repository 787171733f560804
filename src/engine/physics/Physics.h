#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Questions about the game world; panels have no part in it. They see triggers too, so choose by layer. A collider
/// that was moved by its transform is seen at its new place from the next frame or physics step, or after `Sync`.
namespace Physics {

/// Bit n stands for layer n.
using Mask = uint32_t;
inline constexpr Mask kAllLayers = ~Mask{0};

constexpr Mask MaskOf(auto... layers) {
    return ((Mask{1} << static_cast<int>(layers)) | ...);
}

struct Hit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Every collider on the line, once, nearest first. One that the line starts in is hit at distance 0.
std::vector<Hit> LinecastAll(Vec2 from, Vec2 to, Mask mask = kAllLayers);
std::optional<Hit> Linecast(Vec2 from, Vec2 to, Mask mask = kAllLayers);
std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, Mask mask = kAllLayers);

/// In the order they were switched on.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, Mask mask = kAllLayers);
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, Mask mask = kAllLayers);

/// Whether two layers block and trigger each other. At first all do; the choice outlasts scenes.
void SetLayersMeet(int layer, int otherLayer, bool meet);
void Sync();

} // namespace Physics
} // namespace engine
