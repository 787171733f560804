/*
 * Holds the movements that minds share, and the mind for the waiting room. A walk spans many
 * thoughts: the same target goes to `Visit` each time until it returns true.
 */
#include "server/bots/Mind.h"

namespace server {

bool Mind::Stroll(float within) {
    if (!sight_) {
        std::vector<Vec2> near;
        for (const Vec2& sight : world_.arena.sights) {
            if (puppet_.DistanceTo(sight) < within) near.push_back(sight);
        }
        sight_ = random_.Pick(near.empty() ? world_.arena.sights : near);
        lookAbouts_ = random_.Range(1, 3);
    }
    if (!puppet_.Visit(*sight_, random_.Range(0.3f, 2.5f))) return false;
    // With `lookAbouts_` at 2, the bot visits the sight and then two places nearby. Only after the
    // last is the stroll over and the result true.
    sight_ = lookAbouts_-- > 0 ? std::optional(PlaceNearby(3)) : std::nullopt;
    return !sight_;
}

Vec2 Mind::PlaceNearby(float radius) {
    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i) {
        const Vec2 direction = engine::DirectionOf(random_.Range(0.0f, 360.0f));
        const Vec2 place = puppet_.Feet() + direction * random_.Range(radius / 2, radius);
        if (puppet_.CanStepTo(place)) return place;
    }
    // After eight blocked tries it settles for where it stands.
    return puppet_.Feet();
}

bool Mind::CloseIn(const Player& other, float range) {
    if (puppet_.DistanceTo(other.position) <= range) return true;
    puppet_.Visit(other.Feet(), 0);
    return false;
}

void WaitingMind::Think() {
    if (world_.now < restUntil_) return;
    if (!place_) place_ = PlaceNearby(3);
    if (!puppet_.Visit(*place_, 0)) return;
    place_.reset();
    restUntil_ = In(1, 7);
}

} // namespace server
