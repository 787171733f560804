// Rariredo's skills. The clients apply them to themselves; the server follows them so that they work on bots too.

#include <algorithm>

#include "server/match/Rules.h"

namespace server::Skills {
namespace {

/// More than a round's skills can lay.
constexpr size_t kMostPickups = 100;
constexpr float kFootRadius = 0.22f;

bool Reaches(const Player& caster, const Player& other, float range) {
    return caster.present && glm::distance(caster.position, other.position) < range;
}

/// The veils are the living hiders', the scans, circles and pickups the caught's.
bool MayUse(const Player& player, ActorSkill skill) {
    switch (skill) {
        case ActorSkill::None: return true;
        case ActorSkill::Hide:
        case ActorSkill::PowerHide: return player.alive && player.Is(ActorType::Disguiser);
        case ActorSkill::Sprint: return player.alive;
        default: return !player.alive;
    }
}

/// As often as the served tables let a skill be used in a match, and at least once, as each button may be tried once
/// without the skill owned. A Hide after the first is the lasting veil, put on again as a stronger one runs out.
bool WithinUses(const MatchState& match, Player& player, ActorSkill skill) {
    if (skill == ActorSkill::None) return true;
    int& used = player.skillsUsed[skill];
    if (skill == ActorSkill::Hide && used > 0) return true;
    const auto row = static_cast<size_t>(skill) - 1;
    if (row < match.skills.size() && used >= std::max(match.skills[row].uses, 1)) return false;
    ++used;
    return true;
}

bool LeavesPickup(ActorSkill skill) {
    return skill == ActorSkill::Agaric || skill == ActorSkill::Trap;
}

/// As the caster's own client times it.
double RunTime(const MatchState& match, ActorSkill skill) {
    const auto row = static_cast<size_t>(skill) - 1;
    if (skill == ActorSkill::None || row >= match.skills.size()) return kNever;
    const SkillTerms& terms = match.skills[row];
    return LeavesPickup(skill) || skill == ActorSkill::Sprint ? terms.releasing : terms.lasting;
}

/// A pickup is laid where its casting ends.
void Switch(MatchState& match, Player& player, ActorSkill skill) {
    const ActorSkill ended = std::exchange(player.skill, skill);
    player.skillEndsAt = match.now + RunTime(match, skill);
    if (LeavesPickup(ended) && match.pickups.size() < kMostPickups) {
        const auto hindrance = ended == ActorSkill::Trap ? MatchRules::kTrap : MatchRules::kAgaric;
        match.pickups.push_back({player.id, player.Feet(), hindrance});
    }
}

} // namespace

bool Use(Call& call) {
    const auto skill = static_cast<ActorSkill>(call.fields.ReadShort());
    if (skill < ActorSkill::None || skill > ActorSkill::Trap || !MayUse(call.sender, skill)) return false;
    if (!WithinUses(call.match, call.sender, skill)) return false;
    Switch(call.match, call.sender, skill);
    return true;
}

void Expire(MatchState& match) {
    for (Player& player : match.players) {
        if (player.skill == ActorSkill::None || match.now < player.skillEndsAt + kTimeSlack) continue;
        // Its client would have ended it by now, and every client applies a circle until it hears of the end.
        Switch(match, player, ActorSkill::None);
        match.Announce(player.id, Packet(BrocastType::SyncSkill).Write(static_cast<int16_t>(ActorSkill::None)));
    }
}

void Tread(MatchState& match, Player& player) {
    if (!player.alive) return;
    const auto pickup = std::ranges::find_if(match.pickups, [&](const Pickup& laid) {
        const float distance = glm::distance(laid.position, player.Feet());
        return laid.caster != player.id && distance < MatchRules::kPickupRadius + kFootRadius;
    });
    if (pickup == match.pickups.end()) return;
    player.hinderedTo = pickup->hindrance.speedFactor;
    player.hinderedUntil = match.now + pickup->hindrance.seconds;
    match.pickups.erase(pickup);
}

float SpeedFactor(const MatchState& match, const Player& player) {
    if (match.now < player.hinderedUntil) return player.hinderedTo;
    float factor = 1;
    for (const Player& caster : match.players) {
        const int push = (caster.skill == ActorSkill::Accelerate) - (caster.skill == ActorSkill::Decelerate);
        if (push != 0 && Reaches(caster, player, MatchRules::kWideSkillRange))
            factor += MatchRules::kSpeedPerAura * static_cast<float>(push);
    }
    return std::max(factor, 0.0f);
}

bool IsDetected(const MatchState& match, const Player& hider) {
    if (!hider.alive || hider.skill == ActorSkill::PowerHide) return false;
    return std::ranges::any_of(match.players, [&](const Player& explorer) {
        if (explorer.skill == ActorSkill::Explore) return Reaches(explorer, hider, MatchRules::kNarrowSkillRange);
        return explorer.skill == ActorSkill::PowerExplore && Reaches(explorer, hider, MatchRules::kWideSkillRange);
    });
}

} // namespace server::Skills
