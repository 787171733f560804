#pragma once

#include "engine/base/RandomGenerator.h"
#include "server/bots/Puppet.h"

namespace server {

/// Decides what a bot does. It may read the whole match, but goes only by what its player could know.
class Mind {
public:
    static constexpr float kThinkInterval = 0.3f;

    Mind(Puppet& puppet, engine::RandomGenerator& random) : puppet_(puppet), world_(puppet.World()), random_(random) {}
    virtual ~Mind() = default;

    /// Called every `kThinkInterval`.
    virtual void Think() = 0;

protected:
    const Player& Self() const { return puppet_.Self(); }
    /// A time from now.
    double In(float least, float most) { return world_.now + random_.Range(least, most); }
    /// Walks to some sight of the map, or one `within` that distance, and looks around; true when that is done.
    bool Stroll(float within = kNever);
    void ForgetStroll() { sight_.reset(); }
    /// A place within `radius` that can be walked to in a straight line; where it stands, if none turns up.
    Vec2 PlaceNearby(float radius);
    /// Follows `other`; true while it is within `range`.
    bool CloseIn(const Player& other, float range);

    Puppet& puppet_;
    const MatchState& world_;
    engine::RandomGenerator& random_;

private:
    std::optional<Vec2> sight_;
    int lookAbouts_ = 0;
};

/// Potters about the waiting room.
class WaitingMind final : public Mind {
public:
    using Mind::Mind;
    void Think() override;

private:
    std::optional<Vec2> place_;
    double restUntil_ = In(1, 5);
};

} // namespace server
