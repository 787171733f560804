/*
 * Turns the votes held by the match's actors into an ejection and applies it locally. Eject first
 * tallies, then kills the loser if there is one, and counts the remaining ducks last, so an
 * ejected duck is no longer among them.
 */
#include "match/meeting/Ejection.h"

#include <algorithm>
#include <vector>

#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "net/battle/BattleServer.h"
#include "protocol/VoteTally.h"

namespace {

bool IsDuck(const Ref<Actor>& actor) {
    return actor && actor->type == ActorType::Killer;
}

Ref<Actor> Tally() {
    std::vector<Ballot> ballots;
    for (const auto& actor : GameController::Instance->allActors)
        ballots.push_back({static_cast<int32_t>(actor->AccountId()), actor->voteId});
    const auto loser = TallyVotes(ballots);
    return loser ? BattleServer::ins->GetActor(*loser) : nullptr;
}

// An actor who is already dead is not killed again, but the votes against a duck are still
// recorded. With nextKey at 4 and two non-duck voters, keys 4 and 5 are filled and nextKey ends at
// 6.
void Kill(const Ref<Actor>& loser, int& nextKey) {
    if (!loser->isDead) loser->Dead(nullptr, true);
    if (!IsDuck(loser)) return;

    GameController& game = *GameController::Instance;
    for (const auto& voter : game.allActors) {
        if (voter->voteId == loser->AccountId() && !IsDuck(voter))
            game.voteOustGhostActor[nextKey++] = static_cast<int>(voter->AccountId());
    }
}

int DucksAtLarge() {
    const auto atLarge = [](const Ref<Actor>& actor) {
        return IsDuck(actor) && !actor->isDead && actor->Object().IsActive();
    };
    return static_cast<int>(std::ranges::count_if(GameController::Instance->allActors, atLarge));
}

} // namespace

Ejection Eject(int& nextKey) {
    Ejection outcome{.ejected = Tally()};
    if (outcome.ejected) Kill(outcome.ejected, nextKey);
    outcome.ducksAtLarge = DucksAtLarge();
    return outcome;
}
