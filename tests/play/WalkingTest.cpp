#include "app/global/XGlobal.h"
#include "app/player/PlayerRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiRect.h"
#include "match/map/SpawnPoint.h"
#include "match/world/ArrowBehaviour.h"
#include "match/world/ArrowController.h"
#include "net/battle/SyncablePlayer.h"
#include "server/match/MatchState.h"
#include "support/MatchTest.h"

using WalkingTest = MatchTest;

TEST_F(WalkingTest, WaitingRoomThenAcrossTheMap) {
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
        EXPECT_LT(glm::distance(ServerState().Find(Me()->AccountId())->position, Me()->Position()), 0.05f);
        Snapshot("station_" + std::to_string(mission));
    }
    EXPECT_GT(glm::distance(Bot(2)->Position(), botStart), 1);
}

TEST_F(WalkingTest, WallsStopFeetAndSight) {
    EnterMatch({.deal = "Duck,NoOccupation,NoOccupation"});
    const Vec2 inside = PlaceOf("station", "mission", 8);
    PlaceMe(inside);
    Walk({1, 0}, 2);
    const Vec2 atTheWall = Me()->Feet();
    EXPECT_LT(atTheWall.x - inside.x, 4);

    PlaceBot(1, atTheWall + Vec2(1.6f, 0));
    EXPECT_FALSE(Bot(1)->inPlayerView);
    EXPECT_FALSE(Player().GetTargetActor());
    PlaceBot(2, atTheWall - Vec2(1.9f, 0));
    EXPECT_EQ(Player().GetTargetActor(), Bot(2));
    Snapshot("behind_a_wall");
    PlaceBot(2, atTheWall - Vec2(2.2f, 0));
    EXPECT_FALSE(Player().GetTargetActor());
}

TEST_F(WalkingTest, BotsAndPeopleStartOnTheirPlacesAlike) {
    EnterMatch();
    const auto seats = Game().spawnPoint_RE;
    for (const auto& actor : Game().allActors) {
        const Vec2 place = seats->AssignPosition(actor->sync->info->RoomIndex + 1);
        EXPECT_LT(glm::distance(actor->Position(), place), 0.1f) << actor->playerName;
    }
}

TEST_F(WalkingTest, AGuideArrowStepsClearOfTheHud) {
    EnterMatch({.deal = "NoOccupation"});
    const auto camera = engine::Camera::Main();
    const auto arrow = ArrowController::Instance->GetArrow();
    arrow->Init(Me()->Position() + Vec2(0, 50), true, camera); // Straight up, where the role's caption hangs.
    driver.Run(0.1);
    Snapshot("arrow_by_the_hud");
    const engine::Rect caption = Driver::FindShown("UIPlayerInfo/Caption")->Get<engine::UiRect>()->ScreenBounds();
    const Vec2 onTheTrack = camera->WorldToScreen(arrow->Object().Position());
    ASSERT_TRUE(caption.Contains(onTheTrack));
    const Color below = engine::Renderer::Get().Capture().At(onTheTrack.x, caption.min.y - 30);
    EXPECT_GT(below.r - below.g, 0.7f);
}
