// The positions that people send. A client moves its own player, so a sample is a claim: the server takes as much of it
// as the fastest walk that the rules allow could have covered, so that ranges are judged where the player can be.

#include <algorithm>
#include <concepts>

#include "server/match/Rules.h"

namespace server::Movement {
namespace {

/// From the middle of a station or the button to the middle of a player who stands in its reach.
constexpr float kUseRange = 2;
/// The time in which samples sent before a placement still arrive.
constexpr double kPlacementSettles = 0.5;
/// How near a vent's exit, or the line between two linked vents, a player who rides the vents stays.
constexpr float kVentReach = 1;
/// How far into a wall's rectangle feet may seem to stand before the step is stopped: a client's collider is pressed
/// a little into a wall by a push, and positions are rounded.
constexpr float kWallLeeway = 0.1f;
/// A stopped step ends this far before the wall, so that the next one begins outside it.
constexpr float kBackOff = 0.01f;
/// How long the news of a shut door takes to reach the clients, which until then let their players through.
constexpr double kDoorNews = 0.5;
/// An airlock shuts this long after it was last asked to open.
constexpr double kAirlockOpenTime = 4;
/// From a cleaning's start to the opening of the airlock that leads on.
constexpr double kCleaningTime = 2.3;

float TopSpeed(const MatchState& match) {
    const float walk = match.allowance.walkSpeed;
    if (match.Classic()) return walk;
    // Every aura of speed might reach the player at once.
    const auto auras = std::ranges::count_if(
        match.players, [](const Player& p) { return p.present && p.skill == ActorSkill::Accelerate; });
    return walk * (1 + MatchRules::kSpeedPerAura * static_cast<float>(auras));
}

float MostCredit(const MatchState& match, float speed) {
    const float sprint = match.Classic() ? 0 : kSprintStep;
    const MoveAllowance& allowance = match.allowance;
    return speed * static_cast<float>(allowance.moveBurstSeconds) + allowance.pushSlack + sprint;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length == 0 ? 0 : std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f);
    return glm::distance(point, from + along * share);
}

std::optional<int> VentAt(const Arena& arena, Vec2 position) {
    for (int i = 0; i < static_cast<int>(arena.vents.size()); ++i) {
        if (glm::distance(arena.vents[i].exit, position) <= kVentReach) return i;
    }
    return std::nullopt;
}

/// A ride from the player's vent to a linked one, which its client glides in a fraction of a second.
bool RidesTheVents(const MatchState& match, Player& player, int vent, const Vec2& claimed) {
    const Arena::Vent& from = match.arena.vents.at(vent);
    if (glm::distance(claimed, from.exit) <= kVentReach) return true;
    for (const int link : from.links) {
        const Vec2 to = match.arena.vents.at(link).exit;
        if (DistanceToSegment(claimed, from.exit, to) > kVentReach) continue;
        if (glm::distance(claimed, to) <= kVentReach) player.vent = link;
        return true;
    }
    return false;
}

/// Where a player who leaves the vents comes out: at the exit of the vent that the ride set out from, or of one that
/// it leads to, whichever is nearest the claim, since the ride may have ended after the last sample.
Vec2 WayOut(const MatchState& match, int vent, const Vec2& claimed) {
    const Arena::Vent& from = match.arena.vents.at(vent);
    Vec2 best = from.exit;
    for (const int link : from.links) {
        const Vec2 exit = match.arena.vents.at(link).exit;
        if (glm::distance(exit, claimed) < glm::distance(best, claimed)) best = exit;
    }
    return best;
}

/// The share of the step from `from` at which it enters `area`, less `kWallLeeway` on every side; none if it misses
/// the area or begins inside it, so that whoever stands in a door as it shuts, or was put by the server where a wall
/// stands, may walk out.
std::optional<float> Entry(Vec2 from, Vec2 step, const engine::Rect& area) {
    const Vec2 size = area.Size();
    const engine::Rect solid = area.Grown(-std::min(kWallLeeway, std::min(size.x, size.y) / 4));
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (from[axis] > solid.min[axis] && from[axis] < solid.max[axis] && step[axis] == 0) continue;
        if (step[axis] == 0) return std::nullopt;
        float near = (solid.min[axis] - from[axis]) / step[axis];
        float far = (solid.max[axis] - from[axis]) / step[axis];
        if (near > far) std::swap(near, far);
        enters = std::max(enters, near);
        leaves = std::min(leaves, far);
    }
    if (enters >= leaves || solid.Contains(from)) return std::nullopt;
    return enters;
}

/// Once the clients have heard that it shut.
bool Stops(const MatchState& match, const Arena::Door& door) {
    const auto shut = match.doorsShutUntil.find(door.id);
    if (shut == match.doorsShutUntil.end()) return false;
    return match.now >= shut->second - Sabotage::kDoorTime + kDoorNews && match.now < shut->second;
}

/// Unless a client may have it open. The server hears each asking before any client does, and lets the clients' news
/// of the shutting come late.
bool Bars(const MatchState& match, const Arena::Door& airlock) {
    const auto open = match.airlocksOpenUntil.find(airlock.id);
    return open == match.airlocksOpenUntil.end() || match.now >= open->second;
}

void KeepOpen(MatchState& match, int32_t airlock, double seconds) {
    double& until = match.airlocksOpenUntil[airlock];
    until = std::max(until, match.now + seconds + kDoorNews);
}

/// The walls that hold the player now: the waiting room's before the start.
const Arena& Ground(const MatchState& match) {
    return match.phase <= Phase::Ready && match.waitingRoom ? *match.waitingRoom : match.arena;
}

/// How much of the step the feet take before a wall, a piece of furniture or a shut door stops them.
float OpenShare(const MatchState& match, Vec2 feet, Vec2 step) {
    const float length = glm::length(step);
    if (length == 0) return 1;
    float share = 1;
    const auto stopBy = [&](const engine::Rect& area) {
        if (const auto entry = Entry(feet, step, area))
            share = std::min(share, std::max(0.0f, *entry - kBackOff / length));
    };
    const Arena& arena = Ground(match);
    for (const engine::Rect& wall : arena.walls) stopBy(wall);
    for (const engine::Rect& obstacle : arena.obstacles) stopBy(obstacle);
    for (const Arena::Door& door : arena.doors) {
        if (Stops(match, door)) stopBy(door.area);
    }
    for (const Arena::Door& airlock : arena.airlocks) {
        if (Bars(match, airlock)) stopBy(airlock.area);
    }
    return share;
}

/// A seeker's client holds it where it started while the hiders hide: only its view moves.
bool Blindfolded(const MatchState& match, const Player& player) {
    const bool hiding =
        match.phase == Phase::Playing && match.now + kTimeSlack < match.phaseSince + Referee::kSeekingBegins;
    return !match.Classic() && hiding && player.Is(ActorType::Searcher) && player.alive;
}

} // namespace

Vec2 Admit(MatchState& match, Player& player, Vec2 claimed, int32_t& bits) {
    if (const Player* zavodar = match.Find(player.swallowedBy)) return zavodar->position;
    if (Blindfolded(match, player)) {
        bits &= ~StatusBit::kMoving;
        return player.position;
    }

    const float speed = TopSpeed(match);
    const float elapsed = static_cast<float>(std::max(0.0, match.now - player.creditSince));
    player.travelCredit = std::min(MostCredit(match, speed), player.travelCredit + speed * elapsed);
    player.creditSince = match.now;

    const bool inVent = (bits & StatusBit::kInVent) != 0;
    if (const std::optional<int> vent = player.vent; vent && player.InVent()) {
        // In the vents a player goes only where they lead, and comes out only where one opens.
        if (inVent) return RidesTheVents(match, player, *vent, claimed) ? claimed : player.position;
        player.position = WayOut(match, *vent, claimed);
    }

    Vec2 step = claimed - player.position;
    const float distance = glm::length(step);
    if (distance > player.travelCredit) step *= player.travelCredit / distance;
    if (player.alive) step *= OpenShare(match, player.Feet(), step); // The dead pass through walls.
    player.travelCredit = std::max(0.0f, player.travelCredit - glm::length(step));

    const Vec2 reached = player.position + step;
    player.vent = inVent ? VentAt(match.arena, reached) : std::nullopt;
    if (!player.vent) bits &= ~StatusBit::kInVent;
    return reached;
}

bool WithinUse(const MatchState& match, const Player& player, Vec2 place) {
    // The server puts its bots where they are, as it does their moves.
    if (player.isBot || InReach(match, player, place, kUseRange)) return true;
    // A request that was on its way when the server placed the player was sent from where the player stood.
    const bool sentBefore = match.now < player.placedUntil;
    return sentBefore && glm::distance(player.placedFrom, place) <= kUseRange + match.allowance.rangeSlack;
}

bool InReach(const MatchState& match, const Player& player, Vec2 place, float range) {
    return glm::distance(player.position, place) <= range + match.allowance.rangeSlack;
}

// The server's own bots go where it sends them; people are held to the rules from the start on, and before it in a
// waiting room that the match knows.
bool HeldToRules(const MatchState& match, const Player& player) {
    const bool waiting = match.phase <= Phase::Ready && match.waitingRoom;
    return !player.isBot && (waiting || (match.phase >= Phase::Playing && match.phase < Phase::Over));
}

/// Each client asks for whoever it sees step onto a pad, so the asker may stand anywhere: but somebody living stands
/// there, or did a sample or two ago.
bool Trodden(const MatchState& match, std::predicate<const Arena::Pad&> auto which) {
    return std::ranges::any_of(match.arena.pads, [&](const Arena::Pad& pad) {
        const engine::Rect reach = pad.area.Grown(static_cast<float>(match.allowance.rangeSlack));
        return which(pad) && std::ranges::any_of(match.players, [&](const Player& player) {
                   return player.Living() && reach.Contains(player.Feet());
               });
    });
}

bool OpenAirlock(Call& call) {
    const int32_t id = call.fields.ReadInt();
    if (std::ranges::count(call.match.arena.airlocks, id, &Arena::Door::id) == 0) return false;
    if (!Trodden(call.match, [&](const Arena::Pad& pad) { return pad.airlock == id; })) return false;
    KeepOpen(call.match, id, kAirlockOpenTime);
    return true;
}

// Which airlock opens at the end depends on which were shut at the start, as each client saw them; so each may open.
bool CleanRoom(Call& call) {
    const int32_t room = call.fields.ReadInt();
    const auto inside = [&](const Arena::Pad& pad) { return !pad.airlock && pad.room == room; };
    if (!Trodden(call.match, inside)) return false;
    bool found = false;
    for (const Arena::Door& airlock : call.match.arena.airlocks) {
        if (airlock.room != room) continue;
        KeepOpen(call.match, airlock.id, kCleaningTime + kAirlockOpenTime);
        found = true;
    }
    return found;
}

void Place(MatchState& match, Player& player, Vec2 position) {
    // Before the start the player stood in the waiting room, whose places are none of the map's.
    player.placedFrom = match.phase > Phase::Ready ? player.position : position;
    player.position = position;
    player.placedUntil = match.now + kPlacementSettles;
    player.vent.reset();
    // The player's own client puts it there too, but the sample it sends of that is among those dropped, and one
    // who then stands still sends no other: the others must hear of the place from here.
    player.sampleDue = true;
}

} // namespace server::Movement
