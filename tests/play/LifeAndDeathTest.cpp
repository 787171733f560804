/*
 * Plays kills, vents, ghosts, meetings and departures in a match with bots, and compares what the
 * client draws with the state of the server running beside it. The deal hands out roles in order,
 * first to the player and then to bot 1, bot 2 and so on, so each test knows who can kill. Steps
 * are parted by short runs, because an action travels to the server and back before its result can
 * be seen.
 */
#include "app/global/XGlobal.h"
#include "core/screens/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/ActorView.h"
#include "match/kill/Deadbody.h"
#include "match/light/ShadowController.h"
#include "match/world/Vent.h"
#include "net/battle/BattleServer.h"
#include "protocol/Match.pb.h"
#include "server/match/MatchState.h"
#include "support/MatchTest.h"
#include "tasks/framework/MissionCell.h"

using namespace engine;

namespace {

class LifeAndDeathTest : public MatchTest {
protected:
    // Goes by the camera's layers: an actor on a layer that the camera leaves out counts as not
    // drawn, even though its object still exists.
    static bool IsDrawn(const Actor& actor) { return Camera::Main()->Shows(actor.Object().Layer()); }
    // The player must be in a match on the server, since the result of the search is used
    // directly.
    const server::Player& MeOnTheServer() const { return *ServerState().Find(Me()->AccountId()); }

    void ExpectToSeeMyDeathThrough(std::string_view screen) {
        // The screen has to be open before the kill, or the empty stack at the end would prove
        // nothing.
        ASSERT_TRUE(IsShown(screen));
        BotKills(1, *Me());
        driver.Run(1);
        Snapshot(std::string("death-through-") + std::string(screen));
        EXPECT_TRUE(IsShown("KillScene"));
        // One second shows the cut scene and four more let it finish. By then the screen that was
        // open must have gone too.
        driver.Run(4);
        Snapshot(std::string("ghost-after-") + std::string(screen));
        EXPECT_TRUE(UIManager::Instance->GetStack(UiType::Screen)->empty()) << "the ghost's view is hidden";
    }
};

} // namespace

TEST_F(LifeAndDeathTest, ADuckKillsVentsAndReports) {
    EnterMatch({.deal = "Duck,NoOccupation"});
    WalkTo(PlaceOf("vent"));
    driver.Click("BtnVent");
    driver.Run(2);
    // Server and client are checked separately: one has to know that the player is inside, the
    // other has to stop drawing it.
    EXPECT_TRUE(MeOnTheServer().InVent());
    EXPECT_FALSE(IsDrawn(*Me()));
    Snapshot("in_vent");

    // The first arrow leads to a connected vent. A click on it should make that vent the current
    // one without leaving the pipes.
    const auto arrow = Player().curTrigger.As<Vent>()->outVents.at(0);
    driver.Click(arrow->Object());
    driver.Run(2);
    EXPECT_EQ(Player().curTrigger, arrow->outPutVent);
    driver.Click("BtnVent");
    driver.Run(2);
    EXPECT_FALSE(MeOnTheServer().InVent());
    EXPECT_TRUE(IsDrawn(*Me()));

    WalkTo(PlaceOf("station", "mission", 8));
    // The kill button does not work before the cooldown has run out.
    driver.Run(MatchRules::kKillCooldown);
    BringBot(1);
    driver.Click("BtnKIll");
    driver.Run(1);
    ASSERT_TRUE(Bot(1)->isDead);
    EXPECT_FALSE(IsDrawn(*Bot(1)));
    Snapshot("killed_one");
    // A smaller Z is drawn in front, so the body must have the lower value to stay visible under a
    // killer standing on it.
    EXPECT_LT(Bot(1)->deadbody->Object().Z(), Me()->Object().Z()) << "the killer on the spot would hide the body";

    driver.Click("BtnReport");
    WaitUntil("the meeting", [] { return XGlobal::Instance->isVoting; }, 1);
    EXPECT_TRUE(Bot(1)->deadbody->reportOver);
    // The meeting brings everyone together from wherever they were, so being near bot 2 shows that
    // the move took place.
    EXPECT_LT(Me()->DistanceTo(*Bot(2)), 5) << "back at the table";
}

TEST_F(LifeAndDeathTest, AGhostSeesGhostsAndPassesWalls) {
    EnterMatch({.deal = "NoOccupation,Duck,NoOccupation"});
    PlaceMe(PlaceOf("station", "mission", 8));
    // The second bot dies close to the player, so a living witness must lose sight of it. The same
    // bot is visible again once the player is a ghost too.
    PlaceBot(2, Me()->Feet() - Vec2(1.8f, 0.5f));
    BotKills(1, *Bot(2));
    EXPECT_FALSE(IsDrawn(*Bot(2)));
    Snapshot("witness");

    BotKills(1, *Me());
    driver.Run(1);
    Snapshot("cut_scene");
    driver.Run(4);
    EXPECT_EQ(Me()->ActorData.Killer, Bot(1));
    EXPECT_TRUE(IsDrawn(*Bot(2)));
    EXPECT_FALSE(Player().shadow->Enable);
    EXPECT_FALSE(Player().GetTargetActor());

    const Vec2 fell = Me()->Position();
    Walk({1, 0}, 1);
    Snapshot("ghost");
    // The sum of the three colour channels. The ghost must exceed its living colour by half a
    // channel in total, so a tiny change does not pass.
    const auto lightness = [](Color c) { return c.r + c.g + c.b; };
    const Color living = XGlobal::Instance->GetColorData(Me()->colorIdx).bodyColor;
    EXPECT_GT(lightness(Me()->view->bodyRender->material.bodyColor), lightness(living) + 0.5f) << "a ghost is pale";
    Walk({1, 0}, 1);
    // Two walks of one second cover 8 units, 4 in each. A wall on the way would have cut the
    // distance short.
    EXPECT_NEAR(Me()->Position().x - fell.x, 8, 0.2f);
}

// A goose reading the map or playing a task when it dies must see that it died, and that it is a ghost now.
TEST_F(LifeAndDeathTest, AVictimReadingTheMapSeesItsDeath) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    driver.Click("BtnMap");
    driver.Run(1);
    ExpectToSeeMyDeathThrough("Map");
}

TEST_F(LifeAndDeathTest, AVictimAtATaskSeesItsDeath) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    WalkTo(PlaceOf("station", "mission", static_cast<int>(Game().GetActiveMissions().front()->type)));
    driver.Click("BtnUse");
    driver.Run(1);
    ExpectToSeeMyDeathThrough("Mission");
}

TEST_F(LifeAndDeathTest, LeavingAVentAtOnceLeavesThePlayerVisible) {
    EnterMatch({.deal = "Duck"});
    PlaceMe(PlaceOf("vent"));
    Player().SwitchVentState();
    driver.Run(0.1);
    // The switch back comes after a tenth of a second, while the entry may still be under way. The
    // later of the two must win, or the player would stay hidden.
    Player().SwitchVentState();
    driver.Run(1);
    EXPECT_TRUE(IsDrawn(*Me()));
}

TEST_F(LifeAndDeathTest, ALeaverDisappearsAndKeepsItsSeatOnlyDuringPlay) {
    EnterWaitingRoom();
    const auto leave = [](const Actor& actor) {
        MP2C_LeaveGame push;
        push.set_accountid(actor.AccountId());
        BattleServer::ins->Actor_LeaveGame(push);
    };
    leave(*Bot(9));
    // The waiting room drops a leaver from the list, ten becoming nine. Once play has begun the
    // list keeps its nine, and the leaver's object is merely switched off.
    EXPECT_EQ(Game().allActors.size(), 9u);
    WaitForPlay();
    leave(*Bot(8));
    EXPECT_EQ(Game().allActors.size(), 9u);
    EXPECT_FALSE(Bot(8)->Object().IsActive());
}

TEST_F(LifeAndDeathTest, AMatchLeftDuringAMeetingLeavesNothingToTheNext) {
    EnterMatch({.deal = "NoOccupation,Duck,NoOccupation"});
    driver.Run(MatchRules::kEmergencyMeetingCooldown);
    WalkTo(ConsolePlace("emergency"));
    driver.Click("BtnUse");
    WaitUntil("the meeting", [] { return XGlobal::Instance->isVoting; }, 1);
    EXPECT_TRUE(Game().emgrgencyRrportOver);
    driver.Run(5);

    // The match is left in the middle of a meeting, with the report flag set. The next match must
    // start with a fresh body and a player who can walk.
    BattleServer::ins->ReConnectGame();
    WaitForScene("GameLogin");
    StartQuickMatch();
    WaitForPlay();
    BotKills(1, *Bot(2));
    EXPECT_FALSE(Bot(2)->deadbody->reportOver);
    WalkTo(PlaceOf("station", "mission", 8));
}

TEST_F(LifeAndDeathTest, ALostServerIsSaidAndLeadsBackToTheLobby) {
    EnterMatch();
    client->StopLocalServer();
    // The notice has to appear by itself, without any input from the player.
    driver.Wait("UIToast");
    Snapshot("lost");
    driver.Click("BtnOk");
    WaitForScene("GameLogin");
}
