/*
 * Answers questions about the world through the current simulation. The single-hit and point forms
 * are reduced to the general ones, so the rules of filtering and order live in one place.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

namespace engine {

std::vector<Physics::Hit> Physics::LinecastAll(Vec2 from, Vec2 to, Mask mask) {
    return Simulation::Current().Linecast(from, to, mask);
}

std::optional<Physics::Hit> Physics::Linecast(Vec2 from, Vec2 to, Mask mask) {
    const std::vector<Hit> hits = LinecastAll(from, to, mask);
    // Relies on the list being sorted nearest first.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Physics::Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, Mask mask) {
    // Normalising makes `distance` the length of the line: from (1, 1) along (0, 5) with distance
    // 3, it ends at (1, 4).
    return Linecast(origin, origin + Normalised(direction) * distance, mask);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, Mask mask) {
    return Simulation::Current().Overlap(centre, radius, mask);
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, Mask mask) {
    return OverlapCircle(point, 0, mask);
}

void Physics::SetLayersMeet(int layer, int otherLayer, bool meet) {
    Simulation::Current().SetLayersMeet(layer, otherLayer, meet);
}

void Physics::Sync() {
    Simulation::Current().Sync();
}

} // namespace engine
