#include <algorithm>

#include "server/match/Rules.h"

// Kills, catches and the occupations' skills.

namespace server::Kills {
namespace {

using EnumType::KillType;
using enum OccupationType;

constexpr double kSerialKillerCooldown = 10; ///< After killing its target, which only its own client knows.
constexpr int kGuessesEach = 2;
/// An EatBirdDuck's client lets it eat only a body that has lain longer than this. That body's age counts from the
/// kill's arrival, which is later than the kill.
constexpr double kBodyRipens = 3;
/// The Thief's button marks the victim, and is ready again this long after, to take the looks.
constexpr double kThiefMarks = 2;
/// How long the looks are worn; after that the button marks a victim again.
constexpr double kDisguiseTime = 20;

bool Due(const MatchState& match, double time) {
    return match.now + kTimeSlack >= time;
}

/// The named player, when the sender is free to act on them at arm's length. Nobody sees out of a vent or into one.
Player* TargetInReach(Call& call, PlayerId id, float range) {
    Player* target = call.match.Find(id);
    if (!target || target == &call.sender || !target->Free() || !call.sender.Free()) return nullptr;
    if (target->InVent() || call.sender.InVent()) return nullptr;
    return Movement::InReach(call.match, call.sender, target->position, range) ? target : nullptr;
}

/// As its client counts them: every station of every finished task and repair.
bool HasEarnedDuel(const MatchState& match, const Player& duellist) {
    const auto done = std::ranges::count_if(match.arena.stations, [&](const Arena::Station& station) {
        return std::ranges::count(duellist.tasksDone, station.type) + std::ranges::count(match.repaired, station.type);
    });
    return done >= kDuelTasks;
}

bool MayKill(const MatchState& match, const Player& killer, const Player& victim) {
    if (killer.InVent() || !Due(match, killer.killReadyAt)) return false;
    if (killer.Is(ActorType::Killer)) {
        const bool imitateAbout = std::ranges::any_of(match.players, [](const Player& p) { return p.Is(Imitate); });
        return imitateAbout || !victim.Is(ActorType::Killer);
    }
    switch (killer.role.occupation) {
        case Sheriff: return true;
        case Justice: return killer.uses == 0;
        case DuelGoofyBird: return killer.uses == 0 && victim.Is(DuelGoofyBird) && HasEarnedDuel(match, killer);
        default: return false;
    }
}

/// The clients start the countdown by the same rule, and to them a player who has left still lives.
void CheckZavodarTime(MatchState& match) {
    if (match.ZavodarTime() || match.phase != Phase::Playing) return;
    const auto& players = match.players;
    const auto atLarge = std::ranges::count_if(players, [](auto& p) { return p.alive && p.swallowedBy == kNobody; });
    const bool zavodarLives = std::ranges::any_of(players, [](auto& p) { return p.Living() && p.Is(Zavodar); });
    if (zavodarLives && atLarge <= MatchRules::kZavodarTimePlayers) {
        match.zavodarDeadline = match.now + MatchRules::kZavodarTime;
    }
}

bool KillInClassic(Call& call, KillType type, PlayerId victimId) {
    auto& [match, random, killer, fields] = call;
    if (type == KillType::ZavodarKill) {
        const bool digested = match.phase == Phase::Meeting && victimId == killer.id && killer.swallowedBy != kNobody;
        if (digested) Slay(match, killer, killer, type);
        return digested;
    }
    Player* victim = TargetInReach(call, victimId, MatchRules::kKillRange);
    if (match.phase != Phase::Playing || type != KillType::Normal || !victim) return false;
    if (!MayKill(match, killer, *victim)) return false;

    killer.killReadyAt = match.now + (killer.Is(SerialKiller) ? kSerialKillerCooldown : MatchRules::kKillCooldown);
    if (!killer.Is(ActorType::Killer)) ++killer.uses;
    if (killer.Is(Sheriff) && victim->Is(ActorType::Astronaut)) {
        Slay(match, killer, killer, KillType::SheriffSuicide);
    } else {
        Slay(match, killer, *victim, type);
    }
    return true;
}

bool CatchInRariredo(Call& call, KillType type, PlayerId victimId) {
    auto& [match, random, seeker, fields] = call;
    const bool seeking = Due(match, match.phaseSince + Referee::kSeekingBegins);
    if (type != KillType::Normal || !seeking || !seeker.alive || !seeker.Is(ActorType::Searcher)) return false;

    const bool outOfLives = victimId == seeker.id;
    Player* victim = outOfLives ? &seeker : TargetInReach(call, victimId, MatchRules::kCatchRange);
    if (!victim || !(outOfLives || victim->Is(ActorType::Disguiser))) return false;
    Slay(match, seeker, *victim, type);
    return true;
}

/// A body that has lain no longer than `ripens` (when it is more than 0) is left alone.
bool Eat(Call& call, double ripens) {
    auto& [match, random, eater, fields] = call;
    const PlayerId victim = fields.ReadLong();
    const Body* body = match.BodyOf(victim);
    if (!body || !eater.Free() || !Due(match, eater.skillReadyAt)) return false;
    if (ripens > 0 && match.now - body->since <= ripens) return false;
    if (!Movement::InReach(match, eater, body->position, MatchRules::kReportRange)) return false;

    std::erase_if(match.bodies, [&](const Body& other) { return other.victim == victim; });
    ++eater.uses;
    eater.skillReadyAt = match.now + kSkillCooldown;
    match.deeds.push_back({Deed::Kind::Meal, eater.id, victim});
    return true;
}

} // namespace

void MarkDead(MatchState& match, Player& victim) {
    victim.alive = false;
    victim.swallowedBy = kNobody;
    Sabotage::DropPlate(match, victim);
    victim.disguise.reset();
    victim.skill = ActorSkill::None;
    if (!victim.Is(Zavodar)) return;
    for (Player& player : match.players) player.swallowedBy = kNobody;
    match.zavodarDeadline = kNever;
}

void Slay(MatchState& match, Player& killer, Player& victim, KillType type) {
    MarkDead(match, victim);
    victim.sampleDue = true;
    match.Announce(killer.id, Packet(BrocastType::SyncKill).Write(type).Write(victim.id));
    if (match.phase != Phase::Playing || !match.Classic()) return;

    match.bodies.push_back({victim.id, killer.id, victim.position, match.now});
    if (&killer != &victim) match.deeds.push_back({Deed::Kind::Kill, killer.id, victim.id});
    CheckZavodarTime(match);
}

bool Kill(Call& call) {
    const auto type = static_cast<KillType>(call.fields.ReadInt());
    const PlayerId victim = call.fields.ReadLong();
    return call.match.Classic() ? KillInClassic(call, type, victim) : CatchInRariredo(call, type, victim);
}

bool Guess(Call& call) {
    auto& [match, random, assassin, fields] = call;
    const auto guess = static_cast<OccupationType>(fields.ReadInt());
    Player* target = match.Find(fields.ReadLong());
    if (!assassin.Is(Assassin) || !assassin.alive || assassin.usedThisRound || assassin.uses >= kGuessesEach)
        return false;
    if (!Meetings::VotingOpen(match) || !target || !target->Living()) return false;
    if (guess <= NoOccupation || SideOf(guess) == ActorType::Killer) return false;

    ++assassin.uses;
    assassin.usedThisRound = true;
    Slay(match, assassin, target->Is(guess) ? *target : assassin, KillType::Assassin);
    return true;
}

bool Swallow(Call& call) {
    auto& [match, random, zavodar, fields] = call;
    Player* prey = TargetInReach(call, fields.ReadLong(), MatchRules::kKillRange);
    if (!prey || !zavodar.Is(Zavodar) || !Due(match, zavodar.skillReadyAt)) return false;

    prey->swallowedBy = zavodar.id;
    Sabotage::DropPlate(match, *prey);
    zavodar.skillReadyAt = match.now + kSkillCooldown;
    match.deeds.push_back({Deed::Kind::Kill, zavodar.id, prey->id});
    CheckZavodarTime(match);
    return true;
}

bool EatAsDuck(Call& call) {
    return call.sender.Is(EatBirdDuck) && call.sender.uses == 0 && Eat(call, kBodyRipens);
}

bool EatAsVulture(Call& call) {
    return call.sender.Is(Vulture) && Eat(call, 0);
}

/// Once between two votes; the adjournment starts the button's cooldown again.
bool Silence(Call& call) {
    const Player* target = TargetInReach(call, call.fields.ReadLong(), MatchRules::kKillRange);
    if (!target || !call.sender.Is(Mute) || call.sender.usedThisRound) return false;
    if (!Due(call.match, call.sender.skillReadyAt)) return false;
    call.sender.usedThisRound = true;
    return true;
}

bool StealLooks(Call& call) {
    auto& [match, random, thief, fields] = call;
    const bool putsOn = fields.ReadInt() == 1;
    const bool known = match.Find(fields.ReadLong()) != nullptr;
    if (!thief.Is(Thief) || !known) return false;
    // The disguise runs out on its own client's timer, also in a meeting or after death.
    if (!putsOn) return true;
    if (!thief.Free() || match.phase != Phase::Playing || !Due(match, thief.skillReadyAt + kThiefMarks)) return false;
    thief.skillReadyAt = match.now + kDisguiseTime;
    return true;
}

} // namespace server::Kills
