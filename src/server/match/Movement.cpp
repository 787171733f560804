// The positions that people send. A client moves its own player, so a sample is a claim: the server takes as much of it
// as the fastest walk that the rules allow could have covered, so that ranges are judged where the player can be.

#include <algorithm>

#include "server/match/Rules.h"

namespace server::Movement {
namespace {

/// From the middle of a station or the button to the middle of a player who stands in its reach.
constexpr float kUseRange = 2;
/// The time in which samples sent before a placement still arrive.
constexpr double kPlacementSettles = 0.5;
/// How near a vent's exit, or the line between two linked vents, a player who rides the vents stays.
constexpr float kVentReach = 1;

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
bool RidesTheVents(const MatchState& match, Player& player, Vec2 claimed) {
    if (!player.vent) return false;
    const Arena::Vent& from = match.arena.vents.at(*player.vent);
    for (const int link : from.links) {
        const Vec2 to = match.arena.vents.at(link).exit;
        if (DistanceToSegment(claimed, from.exit, to) > kVentReach) continue;
        if (glm::distance(claimed, to) <= kVentReach) player.vent = link;
        return true;
    }
    return false;
}

} // namespace

Vec2 Admit(MatchState& match, Player& player, Vec2 claimed, int32_t bits) {
    if (const Player* zavodar = match.Find(player.swallowedBy)) return zavodar->position;

    const float speed = TopSpeed(match);
    const float elapsed = static_cast<float>(std::max(0.0, match.now - player.creditSince));
    player.travelCredit = std::min(MostCredit(match, speed), player.travelCredit + speed * elapsed);
    player.creditSince = match.now;

    const bool inVent = (bits & StatusBit::kInVent) != 0;
    if (inVent && player.InVent() && RidesTheVents(match, player, claimed)) return claimed;

    const Vec2 step = claimed - player.position;
    const float distance = glm::length(step);
    Vec2 reached = claimed;
    if (distance > player.travelCredit) {
        reached = player.position + step * (player.travelCredit / distance);
        player.travelCredit = 0;
    } else {
        player.travelCredit -= distance;
    }
    player.vent = inVent ? VentAt(match.arena, reached) : std::nullopt;
    return reached;
}

bool WithinUse(const MatchState& match, const Player& player, Vec2 place) {
    // The server puts its bots where they are, as it does their moves.
    return player.isBot || InReach(match, player, place, kUseRange);
}

bool InReach(const MatchState& match, const Player& player, Vec2 place, float range) {
    return glm::distance(player.position, place) <= range + match.allowance.rangeSlack;
}

void Place(MatchState& match, Player& player, Vec2 position) {
    player.position = position;
    player.placedUntil = match.now + kPlacementSettles;
    player.vent.reset();
}

} // namespace server::Movement
