#pragma once

#include <optional>
#include <vector>

#include "server/bots/Navigator.h"
#include "server/match/Match.h"

namespace server {

/// A bot's body: it walks, sees and sends requests, just as a person's client would. Places are where feet stand.
class Puppet {
public:
    static constexpr float kSight = 6;
    static constexpr float kSightInEmergency = 2.5f;

    Puppet(Match& match, PlayerId id, Navigator& navigator) : match_(match), id_(id), navigator_(&navigator) {}

    static Vec2 GroundUnder(Vec2 position);

    PlayerId Id() const { return id_; }
    const MatchState& World() const { return match_.State(); }
    const Player& Self() const { return *World().Find(id_); }
    Vec2 Feet() const { return Self().Feet(); }
    float DistanceTo(Vec2 position) const { return glm::distance(Self().position, position); }
    bool Sees(Vec2 position) const;
    bool Sees(const Player& other) const;
    bool CanStepTo(Vec2 place) const { return navigator_->CanWalkStraight(Feet(), place); }

    void Send(const Packet& request) { match_.Request(id_, request); }
    void Introduce();

    void MoveInto(Navigator& navigator) { navigator_ = &navigator; }
    /// Stands at `position` at once.
    void Place(Vec2 position);
    void Halt() { Place(Self().position); }
    /// Call it again and again: true once the bot has walked there and stayed for the `seconds` of the first call.
    bool Visit(Vec2 place, double seconds);
    void Step(float seconds);

private:
    bool HeldAtDoor(Vec2 from, Vec2 to);
    void Report(Vec2 position, bool moving);

    Match& match_;
    PlayerId id_;
    Navigator* navigator_;

    std::optional<Vec2> goal_;
    std::vector<Vec2> route_;
    double stay_ = 0;

    std::optional<int32_t> airlock_; ///< The last one that it asked to open.
    double airlockOpensAt_ = -kNever;
    bool airlockAsked_ = false;
};

} // namespace server
