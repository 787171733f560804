/*
 * Decides whether a match has ended and who won it. `Judge` picks one of two sets of conditions by
 * the kind of match and tries them in a fixed order, so the first that holds settles the outcome,
 * and an empty result lets play go on. `JudgeEjection` handles the neutrals who win by being
 * ejected. `ClaimWin` tests a client's own claim against the match state and, unlike the judges,
 * writes the outcome itself.
 */
#include <algorithm>

#include "server/match/Rules.h"

// Who has won.

namespace server::Referee {
namespace {

using enum GameEndReason;

Outcome NeutralWin(const Player& winner, GameEndReason reason) {
    return {GameResult::NeutralWon, reason, winner.id};
}

std::optional<Outcome> JudgeNeutrals(const MatchState& match) {
    for (const Player& player : match.players) {
        if (!player.Living()) continue;
        if (player.Is(OccupationType::Vulture) && player.uses >= kVultureMeals) return NeutralWin(player, VultureFed);
        if (!player.Is(OccupationType::Zavodar)) continue;
        // Swallowed players are living but not free, so with five living and four of them
        // swallowed the count is 1.
        const bool alone = std::ranges::count_if(match.players, &Player::Free) == 1;
        if (alone || match.now >= match.zavodarDeadline) return NeutralWin(player, ZavodarPrevailed);
    }
    return std::nullopt;
}

std::optional<Outcome> JudgeClassic(const MatchState& match) {
    if (const auto outcome = JudgeNeutrals(match)) return outcome;
    // Finished tasks are tested before the emergency, so the crew wins when both hold at the same
    // judging.
    if (Tasks::Progress(match) == 100) return Outcome{GameResult::CrewWon, TasksDone};
    if (match.emergency && match.now >= match.emergency->deadline)
        return Outcome{GameResult::DucksWon, EmergencyExpired};
    if (match.ZavodarTime()) return std::nullopt; // Numbers decide nothing while the Zavodar hunts the last few.

    const int ducks = match.CountLiving(ActorType::Killer);
    const int others = match.CountLiving(ActorType::Astronaut) + match.CountLiving(ActorType::Neutral);
    // Must come before the comparison below: with nobody left on either side, 0 >= 0 would give
    // the ducks the win. Two ducks against three others play on; against two they win.
    if (ducks == 0) return Outcome{GameResult::CrewWon, DucksGone};
    if (ducks >= others) return Outcome{GameResult::DucksWon, Outnumbered};
    return std::nullopt;
}

std::optional<Outcome> JudgeRariredo(const MatchState& match) {
    if (match.CountLiving(ActorType::Disguiser) == 0) return Outcome{GameResult::SeekersWon, HidersGone};
    if (match.CountLiving(ActorType::Searcher) == 0) return Outcome{GameResult::HidersWon, SeekersGone};
    if (match.PhaseTime() >= kSeekingEnds) return Outcome{GameResult::HidersWon, TimeUp};
    return std::nullopt;
}

/// The marks live on the Dove's client alone, but it needs a cooldown between each two, the first waits for its
/// button, and a vote clears them.
bool CouldHaveMarkedAll(const MatchState& match, const Player& dove) {
    const int others = std::ranges::count_if(match.players, &Player::Living) - 1;
    const double firstMark = std::max(match.phaseSince, dove.skillReadyAt);
    // With five others and a first mark at 40, the last can fall no earlier than 40 + 4 * 10 = 80.
    return match.now + kTimeSlack >= firstMark + (others - 1) * Kills::kSkillCooldown;
}

} // namespace

bool ClaimWin(Call& call) {
    auto& [match, random, claimant, fields] = call;
    const auto occupation = static_cast<OccupationType>(fields.ReadInt());
    if (!claimant.Is(occupation) || !claimant.Free()) return false;

    if (occupation == OccupationType::Dove && CouldHaveMarkedAll(match, claimant)) {
        match.outcome = NeutralWin(claimant, DoveMarkedAll);
    } else if (occupation == OccupationType::Zavodar && match.now + kTimeSlack >= match.zavodarDeadline) {
        match.outcome = NeutralWin(claimant, ZavodarPrevailed);
    }
    return match.outcome.has_value();
}

std::optional<Outcome> Judge(const MatchState& match) {
    return match.Classic() ? JudgeClassic(match) : JudgeRariredo(match);
}

std::optional<Outcome> JudgeEjection(const MatchState& match, const Player& ejected) {
    if (ejected.Is(OccupationType::GoofyBird)) return NeutralWin(ejected, GoofyBirdEjected);
    // The ejected player must no longer be living by now, or it would count as its own rival.
    const auto rival = [](const Player& player) { return player.Living() && player.Is(OccupationType::DuelGoofyBird); };
    if (ejected.Is(OccupationType::DuelGoofyBird) && std::ranges::none_of(match.players, rival)) {
        return NeutralWin(ejected, DuelGoofyBirdEjected);
    }
    return std::nullopt;
}

} // namespace server::Referee
