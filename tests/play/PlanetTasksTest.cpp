/*
 * Plays the tasks and sabotages of the planet map, from opening a station's panel to the end of
 * the match. A test places the player at a station, calls Use and works the panel, by hand or
 * through SolvePlanetPanel, while packets sent for the bots' seats supply what other players do.
 * Game() is read for the client's view and ServerState() for the server's. A station is found by
 * where the player stands, so placing comes before Use, and a sabotage is started before its
 * repair is tried.
 */
#include <set>

#include "app/config/ServerGameConfig.h"
#include "core/kit/Palette.h"
#include "engine/base/TiledMap.h"
#include "match/minimap/MapPoints.h"
#include "match/world/ArrowBehaviour.h"
#include "protocol/MatchRules.h"
#include "support/StagedEvents.h"
#include "support/StationTest.h"
#include "tasks/PanelHands.h"
#include "tasks/PlanetSolvers.h"
#include "tasks/framework/MissionTrigger.h"
#include "tasks/sabotage/SabotageWatch_Use.h"

namespace {

constexpr MissionType kOxygen{1000}, kPower{1001}, kRadio{1002}, kReactor = MissionType::Reactor;
constexpr int kPartnerSeat = 5;

class PlanetTasks : public StationTest {
protected:
    void Land(const char* deal = kGoose) { EnterMatch({.deal = deal, .map = "planet"}); }

    // Leaves the panel open; solving or closing it is up to the caller.
    void OpenAt(MissionType type, int step = 0) {
        PlaceMe(StationOf(type, step));
        Use();
        ASSERT_TRUE(IsOpen(type));
    }

    /// The task's arrow, and its mark on the minimap, point at where the player stands. The mark may hang a little
    /// lower, below the room's name.
    void ExpectMarkedHere(const MissionCell& cell) {
        EXPECT_LT(glm::distance(cell.arrow->target, Me()->Feet()), 0.5f);
        driver.Click("BtnMap");
        driver.Run(0.4);
        const Vec2 me = engine::Scenes::FindOfType<MapPointAvatar>()->Object().LocalPosition();
        // Marks are matched by the address of their cell, so another task's mark at the same place
        // does not count. The room for y is uneven on purpose: a mark 30 below the player passes,
        // one 30 above fails.
        EXPECT_TRUE(std::ranges::any_of(engine::Scenes::FindAllOfType<MapPointMission>(), [&](const auto& mark) {
            const Vec2 off = mark->Object().LocalPosition() - me;
            return mark->missionCell.get() == &cell && std::abs(off.x) < 10 && off.y < 10 && off.y > -40;
        }));
        driver.Click("Map/Panel/Close");
    }

    // Waits for the emergency to end, not for the panel to close, so a test can go straight on to
    // what the repair restores.
    void Repair(MissionType type) {
        OpenAt(type);
        SolvePlanetPanel(driver, type);
        WaitUntil("the repair", [] { return !Game().IsEmergencyMissionActive(); }, 2);
    }

    /// The only one of the reactor's stations that can be used.
    static int OfferedPlate() {
        const auto& plates = Game().GetMissionCell(kReactor)->missionTriggers;
        // Fails when both plates or neither can be used, which makes the choice below unambiguous.
        // What is returned is the step of the enabled plate, the number that StationOf takes.
        EXPECT_NE(plates.at(0)->curEnable, plates.at(1)->curEnable);
        return plates.at(plates[0]->curEnable ? 0 : 1)->step;
    }

    // Keeps the pointer down. The plate counts as held until the caller calls driver.Release().
    void PressPlate() {
        driver.Press(PanelHands::At("Plate"));
        driver.Run(0.5);
    }
};

class PlanetStation : public PlanetTasks, public testing::WithParamInterface<int> {};

// The parameter is the task's number. Each step is played twice: once broken off, to see that
// nothing is counted, and once to the end.
TEST_P(PlanetStation, OpensItsPanelWhichIsSolvedAtTheSecondTry) {
    const MissionType type{GetParam()};
    Land(IsSabotageTask(type) ? kDuck : kGoose);
    const auto cell = Game().GetMissionCell(type);
    ASSERT_EQ(XGlobal::Instance->GetMissionData(type).type, type);
    // An emergency has to be started by a bot, and a task that was not drawn for this player is
    // switched on by hand. Without this the station would not be open to use.
    if (IsEmergency(type)) BotSabotages(type);
    if (!cell->enable) Game().ActivateMission(type);

    for (int step = 0; step < cell->StepCount(); ++step) {
        PlaceMe(StationOf(type, step));
        if (IsCrewTask(type)) ExpectMarkedHere(*cell);
        OpenAt(type, step);
        Snapshot(fmt::format("planet-opened-{:04}-{}", GetParam(), step));
        // The callback only takes a picture and answers false, and the panel is then closed
        // unsolved. The assertion below checks that curStep has not moved.
        SolvePlanetPanel(driver, type, [&] {
            Snapshot(fmt::format("planet-{:04}-{}", GetParam(), step));
            return false;
        });
        Close();
        ASSERT_EQ(cell->curStep, step);

        Use();
        SolvePlanetPanel(driver, type);
        WaitUntil("the panel to close", [&] { return !IsOpen(type); }, 3);
        driver.Run(0.3);
        Snapshot(fmt::format("planet-solved-{:04}-{}", GetParam(), step));
    }
    // The success is waited for apart from the panel's closing, and only after the last step.
    WaitUntil("the confirmation", [&] { return cell->success; }, 2);
}

// Range leaves out its end, so this covers 15 to 41: the same 27 tasks that the draw test below
// expects.
INSTANTIATE_TEST_SUITE_P(Tasks, PlanetStation, testing::Range(15, 42), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Sabotage, PlanetStation, testing::Values(100, 101, 102, 103, 1000, 1001, 1002),
                         testing::PrintToStringParamName());

TEST_F(PlanetTasks, EveryCrewTaskComesUpInTheDraw) {
    Land();
    std::set<int> drawn;
    for (int seed = 0; seed < 60; ++seed) {
        ServerGameConfig::ins.mSeed = seed;
        Game().GenerateMisson();
    }
    // Read once, after all sixty draws, so the test relies on the drawn tasks adding up from one
    // draw to the next.
    for (const auto& cell : Game().GetActiveMissions()) drawn.insert(static_cast<int>(cell->type));
    // The three checks together leave no gap: 27 different whole numbers with 15 as the smallest
    // and 41 as the largest must be every number from 15 to 41.
    EXPECT_EQ(drawn.size(), 27u);
    EXPECT_EQ(*drawn.begin(), 15);
    EXPECT_EQ(*drawn.rbegin(), 41);
}

TEST_F(PlanetTasks, TheCrewWinsWhenTheLastGooseHasFollowedItsArrows) {
    Land();
    const auto listed = Game().GetActiveMissions();
    // The set drops repeated entries, so a task that is listed more than once is reported and
    // solved once.
    const std::set tasks(listed.begin(), listed.end());
    // The bots report first, so that only the player's own tasks are open. The match must then end
    // with the last of those, and the assertion in the loop below checks that it does not end
    // sooner.
    for (int seat = 1; seat < MatchRules::kSeats; ++seat) {
        for (const auto& task : tasks) BotSends(seat, Packet(BrocastType::SyncFinishTask).Write(task->type));
    }
    for (const auto& task : tasks) {
        // A task with several steps takes several turns. The arrow is read again in each turn, as
        // its target moves on to the next step's station.
        while (!task->success) {
            ASSERT_FALSE(ServerState().outcome);
            WalkTo(task->arrow->target);
            Use();
            SolvePlanetPanel(driver, task->type);
            driver.Run(2);
        }
    }
    ExpectEnd(GameResult::CrewWon, GameEndReason::TasksDone, 5);
    ReturnToLobby();
}

class PlanetShow : public PlanetTasks, public testing::WithParamInterface<bool> {};

TEST_P(PlanetShow, TheMapPlaysTheBinAndTheTurretOnlyForAGoose) {
    constexpr MissionType kBin{39}, kTurret{40};
    const bool isGoose = GetParam();
    Land(isGoose ? kGoose : kDuck);
    const auto bus = BusLog::Listen();
    for (const MissionType type : {kBin, kTurret}) {
        if (!Game().GetMissionCell(type)->enable) Game().ActivateMission(type);
    }
    OpenAt(kBin);
    SolvePlanetPanel(driver, kBin);
    EXPECT_EQ(bus->Count(MsgType::PlayAnimator), isGoose ? 1u : 0u);

    // Opened, closed and opened again before the click. If each opening left a listener behind,
    // the one click would count as 2.
    OpenAt(kTurret);
    Close();
    Use();
    driver.Click("Machine/Sky");
    EXPECT_EQ(bus->Count(MsgType::FireAnimator), isGoose ? 1u : 0u) << "one for a click, however often it was opened";
}

INSTANTIATE_TEST_SUITE_P(Sides, PlanetShow, testing::Bool());

TEST_F(PlanetTasks, SlipsCostOnlyWhatTheyShould) {
    Land();
    const auto open = [&](int number) {
        if (!Game().GetMissionCell(MissionType{number})->enable) Game().ActivateMission(MissionType{number});
        OpenAt(MissionType{number});
    };

    // The button is held for 2.1 and the pointer is let go over the jug, which must leave the
    // panel open. The click that follows lets go on the button itself, and this ends the attempt.
    open(25);
    driver.Press(PanelHands::At("BtnPour"));
    driver.Run(2.1);
    driver.Move(PanelHands::At("Jug"));
    driver.Release();
    ASSERT_TRUE(IsOpen(MissionType{25})) << "sliding off the button is not letting go";
    driver.Click("BtnPour");
    EXPECT_FALSE(IsOpen(MissionType{25}));

    open(29);
    // Key4 is out of turn after Key2 and starts the flash. The last Key1 falls within the flash
    // and must count as the start of a new attempt: Key1 is green afterwards and Key2 is white
    // again.
    for (const char* key : {"Key1", "Key2", "Key4", "Key1"}) driver.Click(key);
    driver.Run(0.5);
    EXPECT_EQ(PanelHands::Picture("Keys/Key1").GetColor(), Palette::Leaf) << "pressed again during the flash";
    EXPECT_EQ(PanelHands::Picture("Keys/Key2").GetColor(), Color::White);
    Close();

    open(28);
    // Waits until a key lights up and gives the name of the button to press for it.
    const auto litKey = [&] {
        std::string key;
        WaitUntil("a lit key", [&] {
            for (int digit = 0; digit < 9; ++digit) {
                if (IsShown(PanelHands::Nth("Lit", digit))) key = PanelHands::Nth("Key", digit);
            }
            return !key.empty();
        });
        return key;
    };
    const std::string first = litKey();
    // Answers the first stage, lets the second be shown and then spoils it. Say the second stage
    // is 3, 7: the presses 3, 3 go wrong at the second one, and the replay must light 3 and then
    // 7. A fall back to the first stage would light 3 alone.
    driver.Run(0.6);
    driver.Click(first);
    driver.Run(1.6);
    for (int press = 0; press < 2; ++press) driver.Click(first); // No digit follows itself.
    EXPECT_EQ(litKey(), first);
    driver.Run(0.6);
    EXPECT_NE(litKey(), first) << "the second stage again, not the first";
    driver.Run(0.6);
    driver.Click(first);
    EXPECT_EQ(PanelHands::Picture("Pad").GetColor(), Color::White);
    Close();

    open(16);
    const Vec2 start = PanelHands::At("Shuttle"), leg = PanelHands::At("Stop1") - start;
    driver.Press(start);
    // The shuttle goes forward to half of the way, then back to 0.4, which ends the drag. The move
    // to 1.2, past the stop, must no longer carry it, so it is back at the start.
    for (const float share : {0.5f, 0.4f, 1.2f}) driver.Move(start + leg * share);
    EXPECT_EQ(PanelHands::At("Shuttle"), start) << "a step back ends the drag";
    driver.Release();
}

TEST_F(PlanetTasks, AWrongOxygenCodeIsRefusedAndTheAirRunsOut) {
    Land();
    BotSabotages(kOxygen);
    OpenAt(kOxygen);
    // Twelve nines are more than a 32-bit number holds, so this tries an overlong entry as well as
    // a wrong one.
    for (int i = 0; i < 12; ++i) driver.Click("Key9");
    driver.Click("BTN_YES");
    EXPECT_EQ(Driver::TextOf("Entry"), "Bad");
    driver.Run(1);
    EXPECT_EQ(Driver::TextOf("Entry"), "0");
    // The refused code must not have stopped the countdown. The margin of 5 leaves time for the
    // end to arrive.
    ExpectEnd(GameResult::DucksWon, GameEndReason::EmergencyExpired, MatchRules::kEmergencyTime + 5);
}

TEST_F(PlanetTasks, TheSwitchboardShowsTheServersSwitchesAndEndsTheBlackout) {
    Land();
    BotSabotages(kPower);
    EXPECT_TRUE(Game().NO_ELECTRIC);
    OpenAt(kPower);
    // Packs the lamps into bits, lamp 0 lowest, to compare them with the server's switches: lamps
    // 0 and 2 lit give 0b101.
    const auto lamps = [] {
        uint32_t lit = 0;
        for (int i = 0; i < MatchRules::kSwitchCount; ++i)
            lit |= uint32_t{PanelHands::Picture(PanelHands::Nth("Lamp", i)).GetColor() == Palette::Leaf} << i;
        return lit;
    };
    EXPECT_EQ(lamps(), ServerState().emergency->switches);

    // The partner puts the three lowest lamps out, whatever the server dealt, which gives the
    // presses below a known start.
    for (uint8_t i = 0; i < 3; ++i) BotSends(kPartnerSeat, Packet(BrocastType::SyncElectric).Write(i).Write(true));
    EXPECT_EQ(lamps() & 0b111, 0u) << "another player's presses";
    for (int press = 0; press < 2; ++press) {
        driver.Click("Switch1/Toggle");
        driver.Run(0.5);
    }
    // Only the first of two presses 0.5 apart may count. Had both counted, lamp 1 would be dark
    // again and the result 0b000.
    EXPECT_EQ(lamps() & 0b111, 0b010u) << "the second press came too soon";

    SolvePlanetPanel(driver, kPower);
    EXPECT_FALSE(IsOpen(kPower) || Game().NO_ELECTRIC);
    EXPECT_EQ(Game().VIEW_DISTANCE_FACTOR, 1);
}

TEST_F(PlanetTasks, ADucksConsoleReadsAsWrittenAndItsBlackoutHoldsForItToo) {
    Land(kDuck);
    for (int task = 0; task < SabotageWatch_Use::kButtons; ++task)
        BotSends(kDuckSeat, Packet(BrocastType::SyncFinishTask).Write(MissionType{100 + task}));
    driver.Click("BtnDestroy");
    driver.Run(0.4);
    Snapshot("planet-console");
    // Indexed by button, so it needs an entry for each of kButtons, in the order of the buttons.
    const std::array labels{"发动机", "灯光", "门控", "火灾"};
    for (int button = 0; button < SabotageWatch_Use::kButtons; ++button)
        EXPECT_THAT(Driver::TextOf(fmt::format("BtnSabotage{}", button)), testing::HasSubstr(labels[button]));
    Close();

    BotSabotages(kPower);
    EXPECT_TRUE(Game().NO_ELECTRIC) << "also on a duck's client";
}

TEST_F(PlanetTasks, ARariredoBlackoutEndsByItself) {
    EnterMatch({.deal = "Disguiser,Searcher", .map = "planet", .mode = GameMode::Rariredo});
    // The packet is sent again at each check until the lights go out, so the test need not know
    // when the match begins to accept it.
    WaitUntil(
        "the hunt",
        [&] { return BotSends(kDuckSeat, Packet(BrocastType::SyncSabotage).Write(kPower)), Game().NO_ELECTRIC; }, 90);
    EXPECT_FALSE(IsShown("Machine"));
    // Brackets the end of the blackout: still dark 1 before kBlackoutTime, light again 1 after it.
    driver.Run(MatchRules::kBlackoutTime - 1);
    EXPECT_TRUE(Game().NO_ELECTRIC);
    driver.Run(2);
    EXPECT_FALSE(Game().NO_ELECTRIC);
}

TEST_F(PlanetTasks, AJammedRadioTakesTheMapAndTheCamerasEachTime) {
    Land();
    // The second round starts from what the first repair left behind, so a jam that works only
    // once, or a state that is not reset, shows up here.
    for (int round = 0; round < 2; ++round) {
        BotSabotages(kRadio);
        EXPECT_TRUE(Game().NO_WIFI && IsShown("CommsDisabled"));
        PlaceMe(ConsolePlace("map"));
        Snapshot("planet-jammed");
        Use();
        Snapshot("planet-jammed-map");
        EXPECT_TRUE(IsShown("GreyPlan"));
        driver.Click("Map/Panel/Close");
        PlaceMe(ConsolePlace("cameras"));
        Use();
        EXPECT_TRUE(IsShown("Static") && !IsShown("Feed0"));
        Close();

        Repair(kRadio);
        EXPECT_FALSE(Game().NO_WIFI || IsShown("CommsDisabled"));
    }
    PlaceMe(ConsolePlace("cameras"));
    Use();
    EXPECT_TRUE(IsShown("Feed0"));
}

TEST_F(PlanetTasks, TwoPlayersStopTheReactorFromEitherPlate) {
    Land();
    BotSabotages(kReactor);
    OpenAt(kReactor);
    Snapshot("planet-reactor-0");
    PressPlate();
    Snapshot("planet-reactor-1");
    // Holding the first plate turns the offer to the second, and letting go brings it back to the
    // first.
    EXPECT_EQ(OfferedPlate(), 1);
    driver.Release();
    driver.Run(0.5);
    EXPECT_EQ(OfferedPlate(), 0);
    Close();

    Use();
    PressPlate();
    ASSERT_TRUE(IsOpen(kReactor) && ServerState().emergency) << "one plate is not enough";
    PlaceBot(kPartnerSeat, StationOf(kReactor, 1));
    BotSends(kPartnerSeat, Packet(BrocastType::SyncReactor).Write(true));
    EXPECT_FALSE(IsOpen(kReactor) || Game().IsEmergencyMissionActive());
    // The pointer is still down from PressPlate, although the panel has closed. It is let go
    // before the second half begins.
    driver.Release();

    // The same with the roles exchanged: the bot holds the first plate and the player completes
    // the pair at the second.
    BotSabotages(kReactor);
    PlaceBot(kPartnerSeat, StationOf(kReactor));
    BotSends(kPartnerSeat, Packet(BrocastType::SyncReactor2).Write(int32_t{1}));
    OpenAt(kReactor, 1);
    PressPlate();
    EXPECT_FALSE(IsOpen(kReactor) || Game().IsEmergencyMissionActive());
}

TEST_F(PlanetTasks, ABotAnswersTheHeldPlateAndTheMatchPlaysToItsEnd) {
    // The bots act for themselves here, so the second plate has to be taken by one of them without
    // a packet from the test.
    EnterMatch({.deal = kDuck, .map = "planet", .idleBots = false});
    PlaceMe(StationOf(kReactor));
    driver.Click("BtnMap");
    driver.Click("BtnSabotage");
    driver.Run(0.5);
    driver.Click("Sabotage10002");
    driver.Run(0.5);
    Use();
    PressPlate();
    ASSERT_TRUE(Game().IsEmergencyMissionActive());
    // The player's plate stays pressed during the whole wait; it is released only after the
    // emergency is over.
    WaitUntil("a partner", [] { return !Game().IsEmergencyMissionActive(); }, MatchRules::kEmergencyTime);
    driver.Release();
    driver.Wait("EndUI", 1200);
}

TEST_F(PlanetTasks, TheFirstPlateIsOfferedAgainWhenItsHolderIsKilled) {
    Land();
    BotSabotages(kReactor);
    PlaceBot(kPartnerSeat, StationOf(kReactor));
    BotSends(kPartnerSeat, Packet(BrocastType::SyncReactor2).Write(int32_t{1}));
    // Makes sure that the bot's hold was noticed. Otherwise the first plate would be on offer all
    // along and the check after the kill would prove nothing.
    ASSERT_EQ(OfferedPlate(), 1);
    BotKills(kDuckSeat, *Bot(kPartnerSeat));
    EXPECT_EQ(OfferedPlate(), 0);
    EXPECT_EQ(Game().leftReactorNum, 0);
}

} // namespace
