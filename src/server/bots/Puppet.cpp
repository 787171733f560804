/*
 * Moves a bot along its route, tells what it can see, and turns its actions into match requests.
 * Visit sets a goal and a route, and Step then consumes them over time, so a visit ends only if
 * both keep being called. Step works in ground positions and hands the result to Report as a
 * figure position. Before it moves, HeldAtDoor may stop it at a shut door or make it wait for an
 * airlock.
 */
#include "server/bots/Puppet.h"

#include <algorithm>
#include <cmath>

#include "server/match/Rules.h"

namespace server {
namespace {

/// A goal that has moved less than this is the same goal.
constexpr float kSameGoal = 0.5f;
constexpr float kDoorGap = 0.35f;
constexpr double kAirlockOpenTime = 3;
constexpr double kAirlockDelay = 0.3;
constexpr double kCleaningTime = 2.2;
/// An airlock that follows another within this time is the way out of a clean room.
constexpr double kCleanRoomCrossing = 5;

// Clips the segment against the area one axis at a time, as fractions of its length. From x = 0 to
// 4, an area spanning 2 to 3 is entered at 0.5 and left at 0.75, so they cross; from 0 to 1 it
// would be entered at 2, past the end.
bool Crosses(const engine::Rect& area, Vec2 from, Vec2 to) {
    float enter = 0;
    float leave = 1;
    for (const int axis : {0, 1}) {
        // A segment parallel to an axis would divide by zero, so it gets a tiny span instead.
        const float span = from[axis] == to[axis] ? 1e-6f : to[axis] - from[axis];
        const float a = (area.min[axis] - from[axis]) / span;
        const float b = (area.max[axis] - from[axis]) / span;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

bool WalksInto(const Arena::Door& door, Vec2 from, Vec2 to) {
    const engine::Rect zone = door.area.Grown(kDoorGap);
    // Only the step into the zone counts. A bot already inside can still walk on or out.
    return zone.Contains(to) && !zone.Contains(from);
}

} // namespace

Vec2 Puppet::GroundUnder(Vec2 position) {
    return position - Arena::kFigureCentre;
}

bool Puppet::Sees(Vec2 position) const {
    const MatchState& world = World();
    const Player& self = Self();
    const float range = world.emergency && !self.Is(ActorType::Killer) ? kSightInEmergency : kSight;
    if (glm::distance(self.position, position) > range || !navigator_->InSight(self.position, position)) return false;
    // The navigator treats doors as open, so those that are shut now have to be tested here.
    return world.doorsShutUntil.empty() || std::ranges::none_of(world.arena.doors, [&](const Arena::Door& door) {
               return world.DoorShut(door.id) && Crosses(door.area, self.position, position);
           });
}

bool Puppet::Sees(const Player& other) const {
    return other.id != id_ && other.Free() && !other.InVent() && Sees(other.position);
}

void Puppet::Introduce() {
    const Player& self = Self();
    Packet packet(BrocastType::SyncPlayerInfo);
    Send(packet.Write(id_).Write(self.name).Write("").Write(self.position.x).Write(self.position.y).Write(0.0f));
}

void Puppet::Place(Vec2 position) {
    goal_.reset();
    route_.clear();
    Report(position, false);
}

bool Puppet::Visit(Vec2 place, double seconds) {
    // The route and the stay are set only for a new goal. Later calls may pass other `seconds`
    // without effect.
    if (!goal_ || glm::distance(*goal_, place) > kSameGoal) {
        goal_ = place;
        route_ = navigator_->Route(Feet(), place);
        stay_ = seconds;
    }
    if (!route_.empty() || stay_ > 0) return false;
    // Forgetting the goal lets a later visit to the same place start afresh.
    goal_.reset();
    return true;
}

void Puppet::Step(float seconds) {
    const Player& self = Self();
    const Vec2 from = self.Feet();
    Vec2 to = from;
    size_t cornersLeft = route_.size();
    const float speed = MatchRules::kMoveSpeed * Skills::SpeedFactor(World(), self);
    // One step may pass several corners, taken from the back of the route. With a stride of 0.5
    // and corners 0.2 and then 1.0 away, it passes the first and goes 0.3 towards the second,
    // which stays on the route.
    for (float stride = speed * seconds; cornersLeft > 0; --cornersLeft) {
        const Vec2 corner = route_[cornersLeft - 1];
        const float distance = glm::distance(to, corner);
        to = engine::MoveTowards(to, corner, stride);
        stride -= distance;
        if (stride < 0) break;
    }

    if (route_.empty()) stay_ -= seconds;
    // When held, the route is left untrimmed, so the same step is tried again next time. Standing
    // still is reported once, while the moving bit is still set.
    if (route_.empty() || speed == 0 || HeldAtDoor(from, to)) {
        if (self.motionBits & StatusBit::kMoving) Report(self.position, false);
        return;
    }
    route_.resize(cornersLeft);
    Report(self.position + (to - from), true);
}

bool Puppet::HeldAtDoor(Vec2 from, Vec2 to) {
    const MatchState& world = World();
    if (world.phase != Phase::Playing || !Self().alive) return false;
    const auto ahead = [&](const Arena::Door& door) { return WalksInto(door, from, to); };
    const auto bars = [&](const Arena::Door& door) { return world.DoorShut(door.id) && ahead(door); };
    if (!world.doorsShutUntil.empty() && std::ranges::any_of(world.arena.doors, bars)) return true;

    const auto airlock = std::ranges::find_if(world.arena.airlocks, ahead);
    if (airlock == world.arena.airlocks.end()) return false;
    // A different airlock, or the same one long after it opened, starts a new wait. If one opens
    // at 100 and the next is reached at 103, that one is asked to open at 105.2 and lets the bot
    // through from 105.5.
    if (airlock_ != airlock->id || world.now > airlockOpensAt_ + kAirlockOpenTime) {
        const bool leaving = world.now < airlockOpensAt_ + kCleanRoomCrossing;
        airlock_ = airlock->id;
        airlockOpensAt_ = world.now + (leaving ? kCleaningTime : 0);
        airlockAsked_ = false;
    }
    // The time is tested first, so the request is marked as sent only when it really goes out, and
    // goes out once for each opening.
    if (world.now >= airlockOpensAt_ && !std::exchange(airlockAsked_, true)) {
        Send(Packet(BrocastType::SyncOpenTheDoor).Write(airlock->id));
    }
    return world.now < airlockOpensAt_ + kAirlockDelay;
}

void Puppet::Report(Vec2 position, bool moving) {
    constexpr float kTurn = 0.02f;
    const Player& self = Self();
    const float sideways = position.x - self.position.x;
    // Tiny sideways moves keep the old facing, or a bot walking straight up or down would flicker.
    const bool faceRight = std::abs(sideways) > kTurn ? sideways > 0 : (self.motionBits & StatusBit::kFaceRight) != 0;
    match_.Move(id_, position, (faceRight ? StatusBit::kFaceRight : 0) | (moving ? StatusBit::kMoving : 0));
}

} // namespace server
