/*
 * Plays the stations, the sabotage console and the security cameras against a local server. The
 * usual path is to stand at a station, use it, let a solver work the panel and wait until the
 * server has confirmed the task. Bots supply the rest through packets: finished tasks, sabotage,
 * kills and meetings. The tests also check what has to close an open panel, such as a repair by
 * somebody else, a death or the end of the match. Positions matter, because what the use button
 * opens depends on where the player stands.
 */
#include <fmt/core.h>

#include "app/global/XGlobal.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "match/world/SurvCameraAnimator.h"
#include "net/battle/BattleServer.h"
#include "server/match/MatchState.h"
#include "support/StagedEvents.h"
#include "support/StationTest.h"
#include "tasks/MissionPanels.h"
#include "tasks/SpaceshipSolvers.h"
#include "tasks/cameras/UIMonitoring.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/sabotage/SabotageWatch_Use.h"
#include "ui/widgets/TipContent.h"

using testing::HasSubstr;
using enum MissionType;

namespace {

class SpaceshipTasks : public StationTest {
protected:
    /// At its station, until the server has confirmed it and the panel has gone.
    void Solve(MissionType type) {
        // The player must already stand at the station of this type, since nothing here moves it.
        // Both conditions are awaited, as the confirmation and the closing of the panel need not
        // fall together.
        Use();
        SolveSpaceshipPanel(driver, type);
        WaitUntil("the confirmation", [&] { return Game().IsMissionComplete(type) && !IsOpen(type); }, 4);
    }
};

// One run for each row of the panel table, so a new row there is tested without a change here.
class SpaceshipStation : public SpaceshipTasks, public testing::WithParamInterface<PanelRow> {};

TEST_P(SpaceshipStation, OpensItsPanelWhichIsSolvedAtTheSecondTry) {
    const MissionType type = GetParam().type;
    // Sabotage tasks need a duck; the others are played as a goose.
    EnterMatch({.deal = IsSabotageTask(type) ? kDuck : kGoose});
    if (IsEmergency(type)) BotSabotages(type);
    // A deal enables just some of the crew's tasks, so the one under test is switched on if it was
    // left out.
    if (IsCrewTask(type) && !Game().GetMissionCell(type)->enable) Game().ActivateMission(type);

    PlaceMe(StationOf(type));
    Use();
    ASSERT_TRUE(IsOpen(type));
    // This first attempt must leave the mission open even after the panel is closed; the second
    // one below completes it.
    SolveSpaceshipPanel(driver, type, [] { return false; });
    Snapshot(fmt::format("station-{:04}", static_cast<int>(type)));
    Close();
    ASSERT_FALSE(Game().IsMissionComplete(type));

    Solve(type);
    EXPECT_FALSE(Player().curTrigger) << "a finished station is no longer offered";
}

// Names each run after the number of its mission type, the same number that its snapshot carries.
INSTANTIATE_TEST_SUITE_P(Every, SpaceshipStation, testing::ValuesIn(SpaceshipPanels().begin(), SpaceshipPanels().end()),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param.type)); });

TEST_F(SpaceshipTasks, TheCrewWinsWhenTheLastGooseHasWalkedItsRound) {
    EnterMatch({.deal = kGoose});
    const auto tasks = Game().GetActiveMissions();
    ASSERT_EQ(tasks.size(), 4u);
    // The other seats finish the same four tasks first, so the outcome hangs on the local player
    // alone.
    for (int seat = 1; seat < MatchRules::kSeats; ++seat) {
        for (const auto& task : tasks) BotSends(seat, Packet(BrocastType::SyncFinishTask).Write(task->type));
    }

    for (const auto& task : tasks) {
        // Checked before each task: the match must not end until the fourth is confirmed.
        ASSERT_FALSE(ServerState().outcome);
        WalkTo(StationOf(task->type));
        Snapshot("tasks-round");
        Use();
        SolveSpaceshipPanel(driver, task->type);
        WaitUntil("the confirmation", [&] { return task->success; }, 4);
        driver.Run(2);
    }
    ExpectEnd(GameResult::CrewWon, GameEndReason::TasksDone, 5);
    ReturnToLobby();
}

TEST_F(SpaceshipTasks, ARepairedEmergencyCanBreakOutAgainAndThenLosesTheMatch) {
    EnterMatch({.deal = kGoose});
    BotSabotages(FixFireEngine);
    driver.Run(1.8);
    Snapshot("tasks-emergency");
    EXPECT_TRUE(IsShown("Redflicker"));
    // Two values are accepted, so the check does not hang on the exact moment at which the
    // countdown ticks.
    EXPECT_THAT(Driver::TextOf("EmergencyItem"), testing::ContainsRegex("  :3[78]s$"));

    WalkTo(StationOf(FixFireEngine));
    Solve(FixFireEngine);
    EXPECT_FALSE(IsShown("Redflicker") || IsShown("EmergencyItem") || Game().IsEmergencyMissionActive());

    BotSabotages(FixFireEngine);
    EXPECT_TRUE(IsShown("Redflicker") && Game().IsEmergencyMissionActive());
    // The player still stands at the station. The panel stays open on purpose, to show that the
    // end of the match closes it.
    Use();
    EXPECT_TRUE(IsOpen(FixFireEngine));
    ExpectEnd(GameResult::DucksWon, GameEndReason::EmergencyExpired, MatchRules::kEmergencyTime + 5);
    EXPECT_FALSE(IsOpen(FixFireEngine));
}

TEST_F(SpaceshipTasks, AMeetingOrAnotherPlayersRepairClosesThePanel) {
    EnterMatch({.deal = kGoose});
    BotSabotages(FixLights);
    PlaceMe(StationOf(FixLights));
    Use();
    ASSERT_TRUE(IsOpen(FixLights));
    BotSends(5, Packet(BrocastType::SyncFinishTask).Write(FixLights));
    EXPECT_FALSE(IsOpen(FixLights));

    const MissionType task = Game().GetActiveMissions().front()->type;
    PlaceMe(StationOf(task));
    Use();
    ASSERT_TRUE(IsOpen(task));
    PlaceBot(5, ConsolePlace("emergency"));
    BotSends(5, Packet(BrocastType::SyncEmergency));
    WaitUntil("the meeting to close the panel", [&] { return !IsOpen(task); }, 3);
}

TEST_F(SpaceshipTasks, ADeathEndsARepairAndTheGhostCannotTakeItUpAgain) {
    EnterMatch({.deal = kGoose});
    BotSabotages(FixLights);
    PlaceMe(StationOf(FixLights));
    Use();
    BotKills(kDuckSeat, *Me());
    EXPECT_FALSE(IsOpen(FixLights));
    driver.Run(6);
    // The lights are still broken and the ghost has not left their station, yet the button stays
    // dead.
    EXPECT_FALSE(Driver::FindShown("BtnUse")->Get<Button>()->IsInteractable());

    const MissionType task = Game().GetActiveMissions().front()->type;
    PlaceMe(StationOf(task));
    // A ghost may still finish its own tasks; the ban covers just the repair.
    Solve(task);
}

TEST_F(SpaceshipTasks, BeingSwallowedClosesThePanel) {
    EnterMatch({.deal = "NoOccupation,Zavodar,Duck"});
    const MissionType task = Game().GetActiveMissions().front()->type;
    PlaceMe(StationOf(task));
    Use();
    // The same packet first names another victim, so a panel that closed on any such packet would
    // fail here.
    Deliver(Bot(kDuckSeat)->AccountId(), Packet(BrocastType::SyncZavodarKill).Write(Bot(5)->AccountId()));
    driver.Run(0.1);
    EXPECT_TRUE(IsOpen(task)) << "it was somebody else";
    Deliver(Bot(kDuckSeat)->AccountId(), Packet(BrocastType::SyncZavodarKill).Write(Me()->AccountId()));
    driver.Run(0.1);
    EXPECT_FALSE(IsOpen(task));
}

TEST_F(SpaceshipTasks, ADuckUnlocksItsConsoleAndStrikesBetweenCoolDowns) {
    EnterMatch({.deal = kDuck});
    // The starting place, where no station claims the button. The console is opened from here
    // after the visit to a station.
    const Vec2 nowhere = Me()->Feet();
    const auto press = [&](int button) {
        driver.Click(fmt::format("BtnSabotage{}", button));
        driver.Run(0.5);
    };
    const auto openConsole = [&] {
        PlaceMe(nowhere);
        driver.Click("BtnDestroy");
        driver.Run(0.4);
    };

    openConsole();
    EXPECT_THAT(Driver::TextOf("BtnSabotage3"), HasSubstr("????"));
    // Reads the alpha of the time label: below 1 while nothing is cooling down and exactly 1 while
    // it counts.
    const auto timeShade = [] { return Driver::FindShown("BtnSabotage2/Time")->Get<Label>()->GetColor().a; };
    EXPECT_LT(timeShade(), 1) << "a 0 that has nothing to wait for stands back";
    press(3);
    EXPECT_FALSE(ServerState().emergency) << "locked";
    Close();

    PlaceMe(StationOf(SabotageTask4));
    Solve(SabotageTask4);
    // The second rigging task is finished by the other duck. With both done, the third button
    // shows its name in place of the question marks.
    BotSends(kDuckSeat, Packet(BrocastType::SyncFinishTask).Write(SabotageTask3));
    openConsole();
    Snapshot("tasks-console");
    EXPECT_THAT(Driver::TextOf("BtnSabotage3"), HasSubstr("火灾")) << "as written, in English too";
    Tips::Notice("任务完成！"); // As when a rigging task ends just before.
    // Three looks at the tip, 0.45 seconds apart, as it moves and may reach a button later on its
    // way.
    for (int rising = 0; rising < 3; ++rising, driver.Run(0.45)) {
        for (int button = 0; button < SabotageWatch_Use::kButtons; ++button) {
            EXPECT_FALSE(BoundsOf("TipContent/Tip").Overlaps(BoundsOf(fmt::format("BtnSabotage{}", button))))
                << "a rising tip covers button " << button;
        }
        EXPECT_TRUE(Encloses(BoundsOf("TipContent"), BoundsOf("TipContent/Tip"))) << "a tip rises off the screen";
    }
    press(3);
    ASSERT_TRUE(ServerState().emergency);
    EXPECT_EQ(ServerState().emergency->type, FixFireCafeteria);
    // Tried twice in vain: first the emergency blocks the door, then, after the repair, the
    // cool-down does.
    press(2);
    EXPECT_FALSE(ServerState().DoorShut(0)) << "during an emergency";

    BotSends(5, Packet(BrocastType::SyncFinishTask).Write(FixFireCafeteria));
    press(2);
    Snapshot("tasks-console-cooling");
    EXPECT_FALSE(ServerState().DoorShut(0)) << "cooling down";
    EXPECT_EQ(Driver::TextOf("BtnSabotage2/Time"), "59");
    EXPECT_EQ(timeShade(), 1);
    // The label showed 59, so a minute is enough for the cool-down to run out.
    driver.Run(60);
    press(2);
    EXPECT_TRUE(ServerState().DoorShut(0));
}

class CameraConsole : public SpaceshipTasks, public testing::WithParamInterface<const char*> {
protected:
    // The camera object exists while the monitor is in use and is gone after closing, so ask for
    // it just while a feed is open.
    static Ref<Camera> Feed() { return engine::Scenes::Find("SecurityCamera")->Get<Camera>(); }
};

TEST_P(CameraConsole, ShowsSixLiveViewsUntilItIsClosedOrLeft) {
    EnterMatch({.deal = kGoose, .map = GetParam()});
    PlaceMe(ConsolePlace("cameras"));
    Use();
    for (int page = 0; page < UIMonitoring::kPages; ++page) {
        ASSERT_TRUE(IsShown(fmt::format("Feed{}", page)));
        // Puts a bot in the middle of the current view, so the snapshot shows whether the picture
        // is live.
        PlaceBot(3, Feed()->Object().Position());
        Snapshot(fmt::format("cameras-{}-{}", GetParam(), page));
        driver.Click("Button_Right");
        driver.Run(0.3);
    }
    Close();
    EXPECT_FALSE(UIMonitoring::UIMonitoringOn || engine::Scenes::Find("SecurityCamera"));

    Use();
    // The loop clicked once more on the last page. That click must not wrap round to Feed0, and
    // closing must not reset the page.
    EXPECT_TRUE(IsShown("Feed5")) << "the page is kept";
    // Walking off has to close the monitor just as the button does.
    PlaceMe(ConsolePlace("emergency"));
    EXPECT_FALSE(IsShown("Monitoring") || UIMonitoring::UIMonitoringOn);

    PlaceMe(ConsolePlace("cameras"));
    Use();
    // Leaves the match with the monitor open. The flag is static and outlives the scene, so it has
    // to be cleared on this way out too.
    BattleServer::ins->ReConnectGame();
    WaitForScene("GameLogin");
    EXPECT_FALSE(UIMonitoring::UIMonitoringOn) << "the next match would have no shadows";
}

// The lamps depend on the number of watchers and not on the last message. With the player and seat
// 3 watching, either may stop and the lamps stay lit; they go out when the last one does.
TEST_P(CameraConsole, TheCamerasShowThatTheyAreWatchedUntilTheLastWatcherStops) {
    EnterMatch({.deal = kGoose, .map = GetParam()});
    const auto lamps = engine::Scenes::FindOfType<SurvCameraAnimator>()->survAnimator;
    ASSERT_FALSE(lamps.empty());
    const auto lit = [&] { return lamps.front()->GetBool("on"); };
    const auto watches = [&](int seat, bool on) {
        BotSends(seat, Packet(BrocastType::SyncMonitoron).Write(uint8_t{on}));
        driver.Run(0.3);
    };

    PlaceMe(ConsolePlace("cameras"));
    Use();
    watches(3, true);
    Close();
    EXPECT_TRUE(lit()) << "another still watches";
    watches(4, true);
    watches(3, false);
    EXPECT_TRUE(lit());
    watches(4, false);
    EXPECT_FALSE(lit());

    watches(3, true);
    Use();
    // The reverse of the first case: now the bot stops and the player is the one who keeps the
    // lamps on.
    watches(3, false);
    EXPECT_TRUE(lit()) << "the player watches";
    Close();
    EXPECT_FALSE(lit());
}

INSTANTIATE_TEST_SUITE_P(Maps, CameraConsole, testing::Values("spaceship", "planet"));

} // namespace
