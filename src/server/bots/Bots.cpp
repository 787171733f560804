/*
 * Runs the bots of one match, each a puppet that acts and a mind that decides. `Tick` brings them
 * in line with the match's phase, then lets each think when its turn comes and take a step. A bot
 * begins with a `WaitingMind`, gets one for its role when play starts, and a `GhostMind` once it
 * is out of a Rariredo round.
 */
#include "server/bots/Bots.h"

#include <algorithm>
#include <stdexcept>

#include "server/bots/ClassicMind.h"
#include "server/bots/GhostMind.h"
#include "server/bots/HiderMind.h"
#include "server/bots/SeekerMind.h"

namespace server {
namespace {

// Adding 0.5 rounds to the nearest tick; a quotient of 2.9999 would otherwise be cut to 2.
constexpr int kTicksPerThought = static_cast<int>(Mind::kThinkInterval / Bots::kTick + 0.5);

} // namespace

const Player& Bots::Add() {
    const Player& player = match_.Join(kit_.Recruit(match_.State().players, random_));
    Navigator& room = kit_.WaitingRoom();
    // A `std::list` never moves its elements, so the puppet reference given to the mind holds
    // while other bots come and go.
    Bot& bot = bots_.emplace_back(Puppet(match_, player.id, room));
    bot.puppet.Place(room.GetArena().Spawn(player.seat));
    bot.mind = std::make_unique<WaitingMind>(bot.puppet, random_);
    return player;
}

PlayerId Bots::Remove() {
    // There must be a bot to remove. Its id is read first, since `pop_back` destroys the puppet.
    const PlayerId id = bots_.back().puppet.Id();
    bots_.pop_back();
    match_.Leave(id);
    return id;
}

void Bots::Introduce() {
    for (Bot& bot : bots_) bot.puppet.Introduce();
}

void Bots::Tick() {
    int64_t turn = ++ticks_;
    for (Bot& bot : bots_) {
        FollowPhase(); // The last bot may have called a meeting.
        if (idle_ || phase_ == Phase::Over) return;
        if (!match_.State().Classic() && !bot.puppet.Self().alive && !std::exchange(bot.haunts, true))
            bot.mind = std::make_unique<GhostMind>(bot.puppet, random_);
        // Each bot is one turn ahead of the one before, which spreads the thinking over the ticks.
        // With three ticks to a thought, tick 1 gives the first bot turn 2 and the second turn 3,
        // so only the second thinks.
        if (++turn % kTicksPerThought == 0) bot.mind->Think();
        // If the thought changed the phase, the old walk must not go on before `FollowPhase` has
        // dealt with it.
        if (match_.State().phase == phase_) bot.puppet.Step(kTick);
    }
}

void Bots::FollowPhase() {
    const MatchState& state = match_.State();
    if (state.phase == phase_) return;
    // The left side runs first, so `phase_` on the right is already the new phase. This is true
    // only on crossing from `Ready` or earlier into play.
    const bool starts = std::exchange(phase_, state.phase) <= Phase::Ready && phase_ > Phase::Ready;
    // A sample now would show an ejected bot dead before the clients have ejected it.
    if (phase_ == Phase::Verdict) return;
    for (Bot& bot : bots_) {
        bot.puppet.Halt();
        if (!starts) continue;
        bot.puppet.MoveInto(kit_.Map(state.arena.map));
        bot.mind = MindFor(bot.puppet);
    }
}

std::unique_ptr<Mind> Bots::MindFor(Puppet& puppet) {
    if (puppet.Self().Is(ActorType::Disguiser)) return std::make_unique<HiderMind>(puppet, random_);
    if (puppet.Self().Is(ActorType::Searcher)) return std::make_unique<SeekerMind>(puppet, random_);
    return std::make_unique<ClassicMind>(puppet, random_);
}

void Bots::SetIdle(bool idle) {
    idle_ = idle;
    for (Bot& bot : bots_) bot.puppet.Halt();
}

void Bots::Place(PlayerId bot, Vec2 position) {
    const auto found = std::ranges::find(bots_, bot, [](const Bot& other) { return other.puppet.Id(); });
    if (found == bots_.end()) throw std::out_of_range("No such bot");
    found->puppet.Place(position);
}

} // namespace server
