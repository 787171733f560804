/*
 * Plays matches on the maps and checks how the world answers the player: room variants, glows,
 * vents, doors, clean rooms, the ghost's limits and animated machines. A test usually enters a
 * match with a `deal` of roles, moves players with PlaceMe, PlaceBot or Walk, and lets time pass
 * with driver.Run before it reads scene objects. Events reach the world as button clicks, as
 * packets sent by a bot or as messages on the MsgFacade bus.
 */
#include "app/config/ServerGameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/TiledMap.h"
#include "engine/render/ParticleSystem.h"
#include "match/map/MapManager.h"
#include "match/map/SpawnPoint.h"
#include "match/world/AutoCloseDoor.h"
#include "match/world/Door.h"
#include "match/world/EmergencyReportTrigger.h"
#include "match/world/EnterCleanRoom.h"
#include "match/world/OutdoorZone.h"
#include "match/world/Room.h"
#include "match/world/Silhouette.h"
#include "match/world/SurvCameraAnimator.h"
#include "match/world/TaskAnimator.h"
#include "match/world/Vent.h"
#include "net/battle/BattleServer.h"
#include "protocol/BrocastType.h"
#include "protocol/MapDraw.h"
#include "server/match/Rules.h"
#include "support/MatchTest.h"
#include "support/StagedEvents.h"

using namespace engine;

namespace {

class MapWorld : public MatchTest {
protected:
    static Vec2 PlaceIn(RoomType room, std::string_view type) { return PlaceOf(type, "room", static_cast<int>(room)); }
};

TEST_F(MapWorld, TheWaitingRoomHasAShopStandAndGivesWayToTheMap) {
    EnterWaitingRoom();
    const MapManager& maps = *MapManager::instance;
    EXPECT_EQ(maps.GetMapPoint({3, 3}), Vec2(0, 0));
    PlaceMe(ConsolePlace("shop"));
    ASSERT_TRUE(Player().curTrigger);
    EXPECT_EQ(Player().curTrigger->type, TriggerType::Shop);
    EXPECT_TRUE(Player().curTrigger->highLightGlow->IsRunning());
    Snapshot("world-shop");

    WaitForPlay();
    EXPECT_FALSE(Player().curTrigger);
    EXPECT_EQ(Scenes::FindAllOfType<Map>().size(), 1u);
    // Map points are relative to the map, so the top right corner of its room data becomes (1, 1).
    EXPECT_EQ(maps.GetMapPoint(maps.allRoomData[0].RightTop), Vec2(1, 1));
    const SpawnPoint& table = *Game().spawnPoint_Meet;
    EXPECT_LT(glm::distance(Me()->Position(), table.AssignPosition(1)), 0.05f);
    // Seat numbers outside 1 to 10 fall back to the nearest end: 0 lands where 1 does, and 99
    // where 10 does.
    EXPECT_EQ(table.AssignPosition(0), table.AssignPosition(1));
    EXPECT_EQ(table.AssignPosition(99), table.AssignPosition(10));
    EXPECT_EQ(Me()->room()->type, RoomType::Cafeteria);
}

TEST_F(MapWorld, RariredoShowsTheVariantsOfTheRoomIdAndNoGlow) {
    EnterMatch({.deal = "Disguiser", .map = "planet", .mode = GameMode::Rariredo});
    const MapManager& maps = *MapManager::instance;
    EXPECT_TRUE(maps.mapsDmm[1]->IsActive());
    // Replays the draw from the same room id, with one NextVariant per group in list order. The
    // drawn variant must be the only active one of its group.
    MapDraw draw(ServerGameConfig::ins.GameRoomID);
    ASSERT_FALSE(maps.allRoomData[1].randomRoomData.empty());
    for (const auto& variants : maps.allRoomData[1].randomRoomData) {
        const int drawn = draw.NextVariant(static_cast<int>(variants.size()));
        for (const auto& variant : variants) EXPECT_EQ(variant->IsActive(), variant == variants[drawn]);
    }

    PlaceMe(ConsolePlace("map"));
    EXPECT_FALSE(Player().curTrigger);
    // Entering the trigger directly shows that even then no silhouette lights up in this mode.
    Game().emergencyReportTrigger->EnterTrigger();
    for (const auto& glow : Scenes::FindAllOfType<Silhouette>())
        EXPECT_FALSE(glow->IsRunning()) << glow->Object().Path();
}

TEST_F(MapWorld, AGooseSeesConsolesGlowButNeverVents) {
    EnterMatch({.deal = "NoOccupation"});
    PlaceMe(PlaceIn(RoomType::Security, "vent"));
    const auto room = Me()->room();
    EXPECT_FALSE(Player().curTrigger);
    for (const auto& usable : room->usables) {
        // The comparison works both ways: an enabled console has to glow, while a vent or a
        // disabled console has to stay dark.
        EXPECT_EQ(usable->edgeGlow->IsRunning(), usable->curEnable && usable->type != TriggerType::Vent);
    }
    // Nor would a shop stand that stood in a room.
    const auto stand = *std::ranges::find_if(
        room->usables, [](const auto& usable) { return usable->curEnable && usable->type != TriggerType::Vent; });
    // Leaving and coming back makes the room work out its glows again, this time with the changed
    // type. The old type is put back afterwards because the rest of the test goes on using this
    // room.
    PlaceMe(ConsolePlace("emergency"));
    const TriggerType was = std::exchange(stand->type, TriggerType::Shop);
    PlaceMe(PlaceIn(RoomType::Security, "vent"));
    EXPECT_FALSE(stand->edgeGlow->IsRunning());
    stand->type = was;

    PlaceMe(ConsolePlace("emergency"));
    for (const auto& usable : room->usables) EXPECT_FALSE(usable->edgeGlow->IsRunning());
    Snapshot("world-emergency");
    // While this flag is set, a click on the use button must not get the report through. The same
    // click succeeds once the flag is cleared, which shows that nothing else held it back.
    Game().IsZavodarTime = true;
    driver.Click("BtnUse");
    driver.Run(1);
    EXPECT_FALSE(Game().emgrgencyRrportOver);
    Game().IsZavodarTime = false;
    driver.Click("BtnUse");
    driver.Run(1);
    EXPECT_TRUE(Game().emgrgencyRrportOver);
    EXPECT_FALSE(Game().emergencyReportTrigger->highLightGlow->IsRunning());
}

// TEST_P needs a fixture that carries a parameter, here the map name that is handed to EnterMatch.
class MapVents : public MatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(MapVents, ADuckRidesEveryDuctByItsArrow) {
    EnterMatch({.deal = "Duck", .map = GetParam()});
    for (const auto& vent : Scenes::FindAllOfType<Vent>()) {
        ASSERT_FALSE(vent->outVents.empty());
        for (const auto& arrow : vent->outVents) {
            SCOPED_TRACE(vent->Object().Path() + " to " + arrow->outPutVent->Object().Path());
            PlaceMe(vent->Object().Position());
            driver.Click("BtnVent");
            driver.Run(1);
            // True for the first arrow of the first vent only, so a map gets one picture however
            // many ducts it has.
            if (arrow == vent->outVents[0] && vent == Scenes::FindOfType<Vent>())
                Snapshot(std::string("world-vent-") + GetParam());
            driver.Click(arrow->Object());
            driver.Run(1);
            ASSERT_EQ(Player().curTrigger, arrow->outPutVent);
            EXPECT_FALSE(arrow->IsRunning());
            EXPECT_TRUE(arrow->outPutVent->outVents[0]->IsRunning());
            // The second click climbs out, which hides the arrows at the far end. Without it the
            // next round would begin with the duck still in a duct.
            driver.Click("BtnVent");
            driver.Run(1.5); // The button rests that long.
            EXPECT_FALSE(arrow->outPutVent->outVents[0]->IsRunning());
        }
    }

    // The message alone, without a kill, has to disable the vents.
    MsgFacade::SendMsg(MsgType::PlayerDie);
    for (const auto& vent : Scenes::FindAllOfType<Vent>()) EXPECT_FALSE(vent->curEnable) << vent->Object().Path();
}

INSTANTIATE_TEST_SUITE_P(Maps, MapVents, testing::Values("spaceship", "planet"));

TEST_F(MapWorld, AShutDoorStopsFeetAndSightForTwentySeconds) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    const Vec2 doorway = PlaceIn(RoomType::Command, "door");
    // The two players stand 1.5 to either side of the doorway, so the door is what comes between
    // them when it shuts.
    PlaceMe(doorway - Vec2(1.5f, 0));
    PlaceBot(1, doorway + Vec2(1.5f, 0));
    EXPECT_TRUE(Bot(1)->inPlayerView);

    BotSends(1, Packet(BrocastType::SyncDoor).Write(static_cast<int32_t>(RoomType::Command)));
    driver.Run(0.5);
    EXPECT_FALSE(Bot(1)->inPlayerView);
    Snapshot("world-door");
    // Half a second has already passed, so this walk ends about 18.5 seconds after the packet with
    // the door still shut. The next two seconds pass the twenty and let the feet through.
    Walk({1, 0}, 18);
    EXPECT_LT(Me()->Feet().x, doorway.x);
    Walk({1, 0}, 2);
    EXPECT_GT(Me()->Feet().x, doorway.x);
}

TEST_F(MapWorld, ARoomWhoseDoorsAnotherDuckShutIsNotShutAgainUntilTheyOpen) {
    EnterMatch({.deal = "Duck,Duck"});
    const auto room = Game().GetRoom(RoomType::Command);
    const auto door = room->doors.at(0);
    // The server is told only if the room may close, but CloseDoor is called regardless. It
    // therefore has to hold back by itself while the doors are shut, which the count of zero
    // DoorStateChange messages checks.
    const auto pressButton = [&] {
        if (room->CanCloseDoor()) BattleServer::ins->SendDoor(static_cast<int>(room->type));
        room->CloseDoor();
    };
    const auto bus = BusLog::Listen();
    BotSends(1, Packet(BrocastType::SyncDoor).Write(static_cast<int32_t>(RoomType::Command)));
    driver.Run(5);
    ASSERT_FALSE(door->isOpen);
    EXPECT_FALSE(room->CanCloseDoor());
    pressButton();
    EXPECT_EQ(bus->Count(MsgType::DoorStateChange), 0u);

    // Together with the 5 seconds above this makes kDoorTime + 0.5, so the doors have been due to
    // open for half a second.
    driver.Run(server::Sabotage::kDoorTime - 4.5);
    EXPECT_TRUE(door->isOpen) << "they open for this duck when they do for everybody";
    EXPECT_TRUE(room->CanCloseDoor());
    pressButton();
    driver.Run(0.5);
    EXPECT_FALSE(door->isOpen);
    // Half a second after the second shutting nearly the whole kDoorTime is left, well within the
    // tolerance of 1. A deadline kept from the first shutting would already be past.
    EXPECT_NEAR(ServerState().doorsShutUntil.at(static_cast<int>(RoomType::Command)),
                ServerState().now + server::Sabotage::kDoorTime, 1);
}

TEST_F(MapWorld, ACleanRoomLetsAWalkerOutOnTheFarSideAndSnowFallsOnlyOutdoors) {
    EnterMatch({.deal = "NoOccupation", .map = "planet"});
    const auto weather = Scenes::FindOfType<Weather>();
    EXPECT_EQ(weather->snow->Alpha(), 0);

    const auto room = Game().cleanRooms.at(RoomType::LowerDecontamination);
    const auto north = room->doors.at(0), south = room->doors.at(1);
    // Two units below the south door is outdoors, so holding W leads through the clean room and
    // out by the north door.
    PlaceMe(south->Object().Position() - Vec2(0, 2));
    driver.Run(2);
    EXPECT_EQ(weather->snow->Alpha(), 1);
    EXPECT_EQ(weather->wind->Volume(), 1);
    Snapshot("world-clean-outside");

    driver.SetKey(Key::W, true);
    WaitUntil("the shower", [&] { return room->cleanEffect->IsPlaying(); }, 5);
    driver.Run(1);
    Snapshot("world-clean-shower");
    // Neither door may be open during the shower. On the way out the south one is still checked at
    // once, while the north one, just used, gets 4 more seconds to shut.
    EXPECT_FALSE(north->state || south->state);
    WaitUntil("the way out", [&] { return Me()->Feet().y > north->Object().Position().y + 1.5f; }, 5);
    driver.SetKey(Key::W, false);
    EXPECT_FALSE(south->state);
    driver.Run(4);
    EXPECT_FALSE(north->state);
}

TEST_F(MapWorld, AGhostPassesWallsButStaysOnTheMap) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    BotKills(1, *Me());
    driver.Run(8);
    // The top edge is taken from the same corner that GetMapPoint turns into (1, 1). The walk up
    // must end within 0.5 of it, neither held by a wall below nor carried beyond.
    const float edge = MapManager::instance->allRoomData[0].RightTop.y;
    Walk({0, 1}, 12);
    EXPECT_NEAR(Me()->Feet().y, edge, 0.5f);
    Snapshot("world-fence");
}

TEST_F(MapWorld, MachinesAnswerTheBus) {
    EnterMatch({.deal = "NoOccupation", .map = "planet"});
    const auto lamp = Scenes::FindOfType<SurvCameraAnimator>()->survAnimator.at(0);
    MsgFacade::SendMsg(MsgType::CameraOn);
    EXPECT_TRUE(lamp->GetBool("on"));
    // The message itself holds no state: the lamp follows this flag when CameraOn arrives, so the
    // same message now turns a lit lamp off.
    Game().NO_WIFI = true;
    MsgFacade::SendMsg(MsgType::CameraOn);
    EXPECT_FALSE(lamp->GetBool("on"));

    const auto tasks = Scenes::FindOfType<TaskAnimator>();
    // Each message flips the barrel. The third round shows that it swings back again instead of
    // stopping at Up.
    for (const char* barrel : {"Down", "Up", "Down"}) {
        MsgFacade::SendMsg(MsgType::FireAnimator);
        driver.Run(0.1);
        EXPECT_EQ(tasks->fireAnimator->StateName(), barrel);
    }

    PlaceMe(tasks->Object().Position() - Vec2(1.5f, 1));
    MsgFacade::SendMsg(MsgType::PlayAnimator);
    // Particles must be out after 0.8 seconds, and a second later the animator has to be back at
    // Off with no further message.
    driver.Run(0.8);
    EXPECT_GT(tasks->rubbishParticle->Get<ParticleSystem>()->ParticleCount(), 0);
    Snapshot("world-chute");
    driver.Run(1);
    EXPECT_EQ(tasks->Object().Get<Animator>()->StateName(), "Off");
}

} // namespace
