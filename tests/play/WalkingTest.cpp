/*
 * Walks the local player and places bots to check movement, sight, starting places and guide
 * arrows in a running match. Positions are compared with small tolerances, since walking ends near
 * a point and not exactly on it. The first test also holds the client's position against the
 * server's, so both sides have to agree on where a walk ended. The arrow test reads what the
 * overlay drew and measures it against the HUD.
 */
#include "app/global/XGlobal.h"
#include "app/player/PlayerRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiRect.h"
#include "match/map/SpawnPoint.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "match/world/GuideOverlay.h"
#include "match/world/HudPanels.h"
#include "net/battle/SyncablePlayer.h"
#include "server/match/MatchState.h"
#include "support/MatchTest.h"

using WalkingTest = MatchTest;

TEST_F(WalkingTest, WaitingRoomThenAcrossTheMap) {
    // The bots must not idle here, because the last check wants bot 2 to have moved more than one
    // unit by itself.
    EnterWaitingRoom({.deal = "NoOccupation,Duck", .idleBots = false});
    EXPECT_EQ(XGlobal::gameState, GameState::Wait);
    EXPECT_EQ(Game().allActors.size(), 10u);
    Snapshot("waiting_room");
    WalkTo(ConsolePlace("shop"));
    EXPECT_TRUE(Player().curTrigger);
    Snapshot("shop_stand");

    WaitForPlay();
    Snapshot("start");
    const Vec2 botStart = Bot(2)->Position();
    for (const int mission : {8, 9}) {
        const Vec2 station = PlaceOf("station", "mission", mission);
        WalkTo(station);
        EXPECT_LT(glm::distance(Me()->Feet(), station), 0.3f);
        // This tolerance is tighter than the one for reaching the station: the walk may stop a
        // little short, but client and server must mean the same place.
        EXPECT_LT(glm::distance(ServerState().Find(Me()->AccountId())->position, Me()->Position()), 0.05f);
        Snapshot("station_" + std::to_string(mission));
    }
    EXPECT_GT(glm::distance(Bot(2)->Position(), botStart), 1);
}

TEST_F(WalkingTest, WallsStopFeetAndSight) {
    EnterMatch({.deal = "Duck,NoOccupation,NoOccupation"});
    const Vec2 inside = PlaceOf("station", "mission", 8);
    PlaceMe(inside);
    // Walks right for longer than the room is wide. Stopping less than 4 units from the station
    // shows that the wall held.
    Walk({1, 0}, 2);
    const Vec2 atTheWall = Me()->Feet();
    EXPECT_LT(atTheWall.x - inside.x, 4);

    // At 1.6 units this bot is nearer than the 1.9 that is accepted on the open side below, so
    // only the wall can keep it from being seen or targeted.
    PlaceBot(1, atTheWall + Vec2(1.6f, 0));
    EXPECT_FALSE(Bot(1)->inPlayerView);
    EXPECT_FALSE(Player().GetTargetActor());
    PlaceBot(2, atTheWall - Vec2(1.9f, 0));
    EXPECT_EQ(Player().GetTargetActor(), Bot(2));
    Snapshot("behind_a_wall");
    // The same bot on the same open side, 0.3 further off, is no target any more. The reach
    // therefore ends between 1.9 and 2.2 units.
    PlaceBot(2, atTheWall - Vec2(2.2f, 0));
    EXPECT_FALSE(Player().GetTargetActor());
}

TEST_F(WalkingTest, BotsAndPeopleStartOnTheirPlacesAlike) {
    EnterMatch();
    const auto seats = Game().spawnPoint_RE;
    for (const auto& actor : Game().allActors) {
        // The places are asked for by a number one higher than the RoomIndex. The loop takes in
        // the local player as well as the bots.
        const Vec2 place = seats->AssignPosition(actor->sync->info->RoomIndex + 1);
        EXPECT_LT(glm::distance(actor->Position(), place), 0.1f) << actor->playerName;
    }
}

// Beside a goose's own tasks, targets that lie the same way, one of them straight up where the role's caption hangs:
// their arrows keep to the edge of the view, clear of the HUD and of each other, instead of piling up on the way to the
// middle of the screen, where the emergency bell stands.
TEST_F(WalkingTest, GuideArrowsShareTheEdgeOfTheViewWithTheHud) {
    EnterMatch({.deal = "NoOccupation"});
    const auto camera = engine::Camera::Main();
    // Three targets lie up and to the left and one straight above, all far away, so arrows that
    // simply pointed along the line to them would crowd together.
    for (const Vec2& way : {Vec2(-40, 50), Vec2(-50, 40), Vec2(-60, 60), Vec2(0, 50)})
        ArrowController::Instance->GetArrow()->Init(Me()->Position() + way, false, camera);
    driver.Run(0.1);
    // A frame is rendered before the overlay is asked what it drew.
    engine::Renderer::Get().Capture();
    Snapshot("arrows_by_the_hud");

    const auto& drawn = engine::Scenes::FindOfType<GuideOverlay>()->Drawn();
    ASSERT_GE(drawn.size(), 4u);
    const std::vector<engine::Rect> panels = HudPanels(*engine::Scenes::Find("UIRoot/Hud"));
    const engine::Rect screen = BoundsOf("UIRoot");
    for (auto arrow = drawn.begin(); arrow != drawn.end(); ++arrow) {
        const auto& [behaviour, place] = *arrow;
        for (const engine::Rect& panel : panels) EXPECT_FALSE(place.Overlaps(panel)) << "under the HUD";
        // Looks only at the arrows before this one, which covers each pair once.
        for (auto other = drawn.begin(); other != arrow; ++other)
            EXPECT_FALSE(place.Overlaps(other->second)) << "two arrows pile up";
        // The rule about the edge is for arrows that still track a target out of sight. The
        // overlap checks above hold for the others too.
        if (!behaviour->Track()) continue;
        // Scales the distance from the middle so that 0 is the centre and 1 the edge on either
        // axis. An arrow at 0.9 across and 0.1 up counts as 0.9 and passes, since touching one
        // edge is enough.
        const Vec2 fromMiddle = glm::abs(place.Centre() - screen.Centre()) / (screen.Size() / 2.0f);
        EXPECT_GT(std::max(fromMiddle.x, fromMiddle.y), 0.7f) << "an arrow for a target out of sight left the edge";
    }
}
