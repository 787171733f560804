#pragma once

#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "protocol/Packet.h"
#include "support/PlayTest.h"

namespace server {
class Room;
struct MatchState;
} // namespace server

/// What the server is told to make of a quick match.
struct MatchPlan {
    /// The local player's role, then the bots' in seat order: "Sheriff,Duck,Star". See `server::ParseRoles`.
    std::string deal;
    std::string map = "spaceship";
    GameMode mode = GameMode::Classic;
    /// Idle bots stand still and send nothing, not even a vote.
    bool idleBots = true;
};

/// The whole game in a quick match against nine bots, which sit in the seats 1 to 9. A place is where feet stand, as in
/// the maps' files. What cannot be done throws.
///
///     EnterMatch({.deal = "NoOccupation,Duck"});
///     WalkTo(PlaceOf("station", "mission", 3));
///     BotKills(1, *Me());
class MatchTest : public PlayTest {
protected:
    /// From the launch until the local player can move on the map.
    void EnterMatch(const MatchPlan& plan = {});

    // The same in steps.
    void EnterWaitingRoom(const MatchPlan& plan = {});
    /// From the lobby into the waiting room.
    void StartQuickMatch(GameMode mode = GameMode::Classic);
    /// Until the roles have been revealed.
    void WaitForPlay();

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);

    static Ref<Actor> Me() { return Actor::Local(); }
    static GameController& Game() { return *GameController::Instance; }
    static PlayerController& Player() { return *PlayerController::Instance; }
    static Ref<Actor> Bot(int seat);

    /// The first object of that type in the map being played or, with a `property`, the first that has this value.
    static Vec2 PlaceOf(std::string_view type, std::string_view property = "", int value = 0);
    /// The console of that kind: "emergency", "map", "cameras" or, while waiting, "shop".
    static Vec2 ConsolePlace(std::string_view kind);

    /// With the keyboard, round walls and furniture.
    void WalkTo(Vec2 place);
    /// Holds the keys for a direction, whatever is in the way.
    void Walk(Vec2 direction, double seconds);
    // These three return once the server and the client both know.
    void PlaceMe(Vec2 place);
    void PlaceBot(int seat, Vec2 place);
    /// Beside the local player.
    void BringBot(int seat) { PlaceBot(seat, Me()->Feet() + Vec2(0.5f, 0)); }

    /// The request passes the server's checks, like a person's. Returns once any answer has arrived.
    void BotSends(int seat, const Packet& request);
    /// Puts the bot beside its victim and waits for its cool-down and the kill.
    void BotKills(int seat, const Actor& victim);

    server::Room& ServerRoom() const;
    const server::MatchState& ServerState() const;

private:
    void HoldKeys(Vec2 direction);
    void Settle();
};
