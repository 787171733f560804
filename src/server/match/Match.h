#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/RandomGenerator.h"
#include "server/match/MatchState.h"

namespace server {

struct MatchSetup {
    GameMode mode = GameMode::Classic;
    bool sellsGhostCards = false;
    int64_t seed = 0;
    /// Roles settled beforehand: for the people in seat order, and what is left over for the bots.
    std::vector<Role> deal;
    MoveAllowance allowance;
    /// How many there are of each piece of an outfit; a player may wear only what the catalogue holds.
    Outfit wardrobe;
    /// Of each of Rariredo's skills, the skill k at k - 1; one past its end has no limits.
    std::vector<SkillTerms> skills;
};

/// One match from the waiting room to the result: a state machine that takes requests and time, and gives events.
/// It knows nothing of sockets, and trusts nothing that a request says.
class Match {
public:
    /// The arenas must outlive the match. Without a waiting room, people are held to the rules only from the start.
    Match(MatchSetup setup, const Arena& arena, const Arena* waitingRoom = nullptr);

    const MatchState& State() const { return state_; }

    /// Gives the lowest free seat and a free colour. Only while waiting, and while a seat is free.
    const Player& Join(Player player);
    void Leave(PlayerId id);
    /// Ends the waiting; the match starts by itself `kReadyTime` later.
    void GetReady();
    /// `now` is seconds since the match was made.
    void AdvanceTo(double now);

    /// An event body from `sender`. One that is malformed, forged or out of turn changes nothing.
    void Request(PlayerId sender, std::string_view body);
    void Request(PlayerId sender, const Packet& packet) { Request(sender, packet.CloneBytes()); }
    /// A person's position sample, taken as far as the rules let the player have moved.
    void Move(PlayerId sender, Vec2 position, int32_t bits);
    /// Puts a player somewhere at once, as a test stages a scene.
    void Place(PlayerId id, Vec2 position);

    std::vector<Event> TakeEvents() { return std::exchange(state_.outbox, {}); }
    /// The players whose position or status changed since the last call.
    std::vector<PlayerId> TakeMoved();

private:
    void Start();
    void Settle();
    void AnnounceOutcome();

    MatchSetup setup_;
    engine::RandomGenerator random_;
    MatchState state_;
};

} // namespace server
