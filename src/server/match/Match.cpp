/*
 * Carries one match from the waiting room to its result by changing a single shared state.
 * AdvanceTo supplies the time that starts play and runs the periodic rules, while Join, Leave and
 * Move change the players between ticks. Leave and AdvanceTo finish in Settle, which turns what
 * has just changed into an outcome or the next step of a meeting. Results leave by two routes:
 * announcements through the state's outbox, and positions through the sampleDue flags that
 * TakeMoved collects.
 */
#include "server/match/Match.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Checked.h"
#include "protocol/WorldEdge.h"
#include "server/match/Dealer.h"
#include "server/match/Rules.h"

namespace server {

// The later initializers read setup_ and not the parameter, which has been moved from by then;
// this relies on setup_ being declared first in the class.
Match::Match(MatchSetup setup, const Arena& arena, const Arena* waitingRoom)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      state_(setup_.mode, arena, waitingRoom, setup_.allowance, setup_.wardrobe, setup_.skills) {}

const Player& Match::Join(Player player) {
    auto& players = state_.players;
    if (state_.phase != Phase::Waiting || engine::Count(players) >= MatchRules::kSeats) {
        throw std::logic_error("The match has no seat to give");
    }
    // The players stay sorted by seat, so the first index that differs from its seat is the lowest
    // gap: with seats 0, 1 and 3 taken, the loop stops at 2, which is also where the player is
    // inserted.
    player.seat = 0;
    while (player.seat < engine::Count(players) && players[player.seat].seat == player.seat) ++player.seat;
    // Draws again until nobody has the colour, so it ends only if there are at least as many
    // colours as seats.
    do {
        player.color = random_.Range(0, Lounge::kColorCount);
    } while (std::ranges::count(players, player.color, &Player::color) > 0);
    player.name = Lounge::EntryName(state_, player);
    player.outfit = Lounge::Wearable(state_.wardrobe, player.outfit);
    // Inserting may move the other players in memory, so a reference from an earlier Join doesn't
    // outlast this one.
    Player& joined = *players.insert(players.begin() + player.seat, player);
    // Where the client puts its player as it enters; the server's bots are put there by their puppets.
    if (state_.waitingRoom && !joined.isBot) Movement::Place(state_, joined, state_.waitingRoom->Spawn(joined.seat));
    return joined;
}

void Match::Leave(PlayerId id) {
    Player* player = state_.Find(id);
    if (!player || !player->present) return;
    // Before the start the entry goes entirely, which frees its seat, colour and ghost card. Later
    // it stays in the list, marked as not present.
    if (state_.phase <= Phase::Ready) {
        std::erase_if(state_.players, [&](const Player& other) { return other.id == id; });
        std::erase(state_.ghostCards, id);
        return;
    }
    // The clients free the swallowed, and stop the countdown, only when the Zavodar dies.
    if (player->alive && player->Is(OccupationType::Zavodar) && !state_.outcome) {
        // With killer and victim the same, MarkDead still runs, but no Kill deed is recorded.
        Kills::Slay(state_, *player, *player, EnumType::KillType::Normal);
    }
    player->present = false;
    Sabotage::DropPlate(state_, *player);
    Settle();
}

void Match::GetReady() {
    if (state_.phase == Phase::Waiting) state_.Enter(Phase::Ready);
}

void Match::AdvanceTo(double now) {
    // Must be worked out before the clock is overwritten. A step from 4.9 to 5.1 counts as a new
    // second, 5.1 to 5.9 does not, and a jump from 4.9 to 7.2 counts once.
    const bool newSecond = std::floor(now) > std::floor(state_.now);
    state_.now = now;
    if (state_.phase == Phase::Ready && state_.PhaseTime() >= MatchRules::kReadyTime) Start();
    if (state_.phase == Phase::Playing && newSecond) Sabotage::EverySecond(state_);
    if (state_.phase == Phase::Playing && !state_.Classic()) Skills::Expire(state_);
    Settle();
}

void Match::Move(PlayerId sender, Vec2 position, int32_t bits) {
    Player* player = state_.Find(sender);
    if (!player || !player->present || !InWorld(position)) return;
    // The vents shut for a duck as it dies.
    const bool mayVent = player->alive && player->Is(ActorType::Killer) && !player->Is(OccupationType::Mute);
    bits &= StatusBit::kFaceRight | StatusBit::kMoving | (mayVent ? StatusBit::kInVent : 0);
    if (Movement::HeldToRules(state_, *player)) {
        // Drops the whole sample, status bits included, so that it can't undo a recent placement.
        if (state_.now < player->placedUntil) return;
        position = Movement::Admit(state_, *player, position, bits);
    }
    player->position = position;
    player->motionBits = bits;
    player->sampleDue = true;
    Skills::Tread(state_, *player);
}

void Match::Place(PlayerId id, Vec2 position) {
    Player* player = state_.Find(id);
    if (!player) return;
    Movement::Place(state_, *player, position);
}

std::vector<PlayerId> Match::TakeMoved() {
    std::vector<PlayerId> moved;
    for (Player& player : state_.players) {
        // Reads and clears the flag in one go, so several changes between two calls are reported
        // as one.
        if (std::exchange(player.sampleDue, false)) moved.push_back(player.id);
    }
    return moved;
}

void Match::Start() {
    auto& players = state_.players;
    std::vector<Claim> claims(players.size());
    auto settled = setup_.deal.begin();
    // People take the settled roles first, then the bots. With a person, a bot and a person seated
    // in that order and three settled roles, the people get the first two and the bot the third.
    // Claims keep the players' indices, so roles[i] below belongs to players[i].
    for (const bool bots : {false, true}) {
        for (size_t i = 0; i < players.size(); ++i) {
            if (players[i].isBot != bots) continue;
            if (settled != setup_.deal.end()) claims[i].role = *settled++;
            claims[i].ghostCard = std::ranges::count(state_.ghostCards, players[i].id) > 0;
        }
    }
    const std::vector<Role> roles = DealRoles(state_.mode, claims, random_);

    Packet packet(BrocastType::SyncGameStart);
    packet.Write(static_cast<uint8_t>(players.size()));
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i];
        player.role = roles[i];
        Movement::Place(state_, player, state_.arena.Spawn(player.seat));
        // Only the ducks' kill button starts on its cooldown.
        player.killReadyAt = state_.now + (player.Is(ActorType::Killer) ? MatchRules::kKillCooldown : 0);
        player.skillReadyAt = state_.now + MatchRules::kKillCooldown;
        const int32_t camp = static_cast<int32_t>(player.role.side) - (state_.Classic() ? 0 : kRariredoCampOffset);
        packet.Write(player.id).Write(camp).Write(player.role.occupation);
    }
    const int32_t mapSet = state_.Classic() ? 0 : 1;
    state_.Announce(kNobody, packet.Write(int32_t{0}).Write(mapSet));
    state_.Enter(Phase::Playing);
}

/// Draws the consequences of whatever has just changed.
void Match::Settle() {
    if (state_.phase == Phase::Playing) {
        if (!state_.outcome) state_.outcome = Referee::Judge(state_);
        if (!state_.outcome) return;
        AnnounceOutcome();
        // Leaving Playing keeps later calls from judging and announcing again.
        state_.Enter(Phase::Over);
    } else if (state_.InMeeting()) {
        // A result that follows the vote's opens the end screen when the ejection has been shown.
        const bool decided = state_.outcome.has_value();
        Meetings::Step(state_);
        if (state_.outcome && !decided) AnnounceOutcome();
    }
}

// Call only once an outcome is set, as the optional is dereferenced unchecked.
void Match::AnnounceOutcome() {
    const auto [result, reason, winner] = *state_.outcome;
    state_.Announce(kNobody, Packet(BrocastType::SyncGameResult).Write(result).Write(reason).Write(winner));
}

} // namespace server
