/*
 * Drives a whole match for a test, partly through the client as a player would and partly by
 * direct requests to the server in the same process. The entry steps run in order: the options are
 * set, the client launches, the lobby starts a match, and then the waits follow the game up to
 * play. Actions on players end in Settle, which gives the server and client time to agree.
 * Whatever fails to happen in its time throws, which ends the test.
 */
#include "support/MatchTest.h"

#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "engine/base/TiledMap.h"
#include "engine/input/Input.h"
#include "match/camera/CameraControl.h"
#include "match/map/Map.h"
#include "match/map/MapManager.h"
#include "net/battle/BattleServer.h"
#include "net/battle/SyncablePlayer.h"
#include "server/Server.h"
#include "server/match/Room.h"
#include "support/Lobby.h"
#include "support/WalkingKeys.h"

using namespace engine;

namespace {

// In seconds of the driver's clock, like the other waits.
constexpr double kLongestWalk = 60;

// Without a current map the player is still in the waiting room.
TiledMap FileOfCurrentMap() {
    const auto map = MapManager::instance->currentMap;
    return TiledMap::Shipped(!map ? "waiting_room" : map->mapType == E_MapType::Planet ? "planet" : "spaceship");
}

Vec2 FindPlace(std::string_view type, const std::function<bool(const TiledObject&)>& matches) {
    const TiledMap file = FileOfCurrentMap();
    for (const TiledObject* object : file.OfType(type)) {
        if (matches(*object)) return object->Centre();
    }
    throw std::runtime_error("The map has no such " + std::string(type));
}

// Moves the position by as much as the feet must move. With the position at (3, 5), the feet at
// (3, 4) and a place of (10, 2), the answer is (10, 3).
Vec2 PositionWithFeetAt(const Actor& actor, Vec2 place) {
    return place + actor.Position() - actor.Feet();
}

} // namespace

void MatchTest::EnterMatch(const MatchPlan& plan) {
    EnterWaitingRoom(plan);
    WaitForPlay();
}

void MatchTest::EnterWaitingRoom(const MatchPlan& plan) {
    // The client is built from these options when EnterLobby launches it, so they must be set
    // before.
    options.deal = plan.deal;
    options.map = plan.map;
    options.idleBots = plan.idleBots;
    EnterLobby();
    StartQuickMatch(plan.mode);
}

void MatchTest::StartQuickMatch(GameMode mode) {
    WaitUntil("the login", [] { return PlayerDataManager::ins->mInit; });
    Lobby::Arrive(driver);
    if (mode == GameMode::Classic) {
        Lobby::PressClassic(driver);
    } else {
        Lobby::PressRariredo(driver);
    }
    WaitUntil("the waiting room", [] { return Me() && Player().canMove; });
}

void MatchTest::WaitForPlay() {
    WaitUntil("the start", [] { return XGlobal::gameState == GameState::InGame; });
    // The reveal's time passes first, since "StartUI" might not be shown yet and its absence would
    // then end the next wait at once.
    driver.Run(MatchRules::kRevealTime);
    WaitUntil("the end of the reveal", [] { return !IsShown("StartUI"); });
    Settle();
}

void MatchTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!driver.RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + std::string(what));
}

Ref<Actor> MatchTest::Bot(int seat) {
    // A player whose info has not arrived is passed over.
    for (const auto& sync : BattleServer::ins->syncs) {
        if (sync->info && sync->info->RoomIndex == seat) return sync->actor;
    }
    throw std::runtime_error("Nobody sits in seat " + std::to_string(seat));
}

Vec2 MatchTest::PlaceOf(std::string_view type, std::string_view property, int value) {
    return FindPlace(type, [&](const TiledObject& object) {
        // Has is asked first, so an object without the property never matches, whatever the value.
        return property.empty() || (object.Has(property) && object.Int(property) == value);
    });
}

Vec2 MatchTest::ConsolePlace(std::string_view kind) {
    return FindPlace("console", [&](const TiledObject& console) { return console.Text("kind") == kind; });
}

void MatchTest::HoldKeys(Vec2 direction) {
    HoldWalkingKeys(direction);
}

void MatchTest::Walk(Vec2 direction, double seconds) {
    HoldKeys(direction);
    driver.Run(seconds);
    // Keys stay held until released, so without this the player would walk on.
    HoldKeys({});
    Settle();
}

void MatchTest::WalkTo(Vec2 place) {
    const auto map = MapManager::instance->currentMap;
    server::Navigator navigator(map ? server::Arena::Load(map->mapType) : server::Arena::LoadWaitingRoom());
    std::vector<Vec2> corners = navigator.Route(Me()->Feet(), place);

    // The keys give eight directions, so the player follows a point that runs ahead along the route.
    Vec2 lead = Me()->Feet();
    // Runs as the condition of the wait below: it steers each time it is asked, and answers
    // whether the player has arrived.
    const auto steer = [&] {
        const Vec2 feet = Me()->Feet();
        // The point moves on in steps of 0.05 until it is 0.3 ahead of the feet, and so waits for
        // a player who is held up. The route is used from its back, where the next corner is.
        while (!corners.empty() && glm::distance(lead, feet) < 0.3f) {
            lead = MoveTowards(lead, corners.back(), 0.05f);
            if (lead == corners.back()) corners.pop_back();
        }
        HoldKeys(lead - feet);
        // The last corner must be used up too, or a route that passes near its own end could stop
        // early.
        return corners.empty() && glm::distance(lead, feet) < 2 * kKeyDeadZone;
    };
    const bool arrived = driver.RunUntil(steer, kLongestWalk);
    HoldKeys({});
    if (!arrived) throw std::runtime_error(fmt::format("The walk stuck at {}, {}", Me()->Feet().x, Me()->Feet().y));
    Settle();
}

void MatchTest::PlaceMe(Vec2 place) {
    const Vec2 position = PositionWithFeetAt(*Me(), place);
    Me()->Object().SetPosition(position);
    // The server holds a person to the speed of a walk, so it is told of the jump as it would place them itself.
    ServerRoom().GetMatch().Place(Me()->AccountId(), position);
    CameraControl::Instance->JumpToTarget();
    Settle();
}

void MatchTest::PlaceBot(int seat, Vec2 place) {
    const auto bot = Bot(seat);
    const Vec2 position = PositionWithFeetAt(*bot, place);
    ServerRoom().GetBots().Place(bot->AccountId(), position);
    // Only the server was told, so this waits for the client's copy of the bot to get there.
    WaitUntil("the bot to arrive", [&] { return glm::distance(bot->Position(), position) < 0.05f; });
    Settle();
}

void MatchTest::BotSends(int seat, const Packet& request) {
    ServerRoom().GetMatch().Request(Bot(seat)->AccountId(), request);
    Settle();
}

void MatchTest::BotKills(int seat, const Actor& victim) {
    const auto killer = Bot(seat);
    // Compared on the server's clock, since the server decides whether a kill is allowed.
    WaitUntil("the cool-down",
              [&] { return ServerState().now >= ServerState().Find(killer->AccountId())->killReadyAt; });
    PlaceBot(seat, victim.Feet() + Vec2(0.5f, 0));
    // The kind of kill is written before the victim's id, and the order is part of the message.
    BotSends(seat, Packet(BrocastType::SyncKill).Write(EnumType::KillType::Normal).Write(victim.AccountId()));
    // Either flag counts as the kill having reached the client.
    WaitUntil("the kill", [&] { return victim.isDead || victim.isFail; }, 1);
}

server::Room& MatchTest::ServerRoom() const {
    server::Room* room = client->LocalServer().RoomOf(PlayerDataManager::ins->roleData.AccountID);
    if (!room) throw std::runtime_error("The player is in no room");
    return *room;
}

const server::MatchState& MatchTest::ServerState() const {
    return ServerRoom().GetMatch().State();
}

/// Long enough for a position sample, the server's tick and the sight test.
void MatchTest::Settle() {
    driver.Run(0.35);
}
