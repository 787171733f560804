/*
 * Plays single planet panels through a driven pointer and checks rules that solving them alone
 * would not show: snapping distances, time windows, resets and interrupted gestures. The fixture
 * deals a task and opens its panel; a test then presses, moves and releases, lets time run, and
 * compares positions, texts, component fields and the number of steps done. Positions are mostly
 * read from the running panel, so the order of reading, moving and waiting matters.
 */
#include "support/PanelTest.h"
#include "tasks/PlanetSolvers.h"
#include "tasks/planet/carry/CheckBoardingPass.h"
#include "tasks/planet/hold/EngineFuel.h"
#include "tasks/planet/maze/RepairClimate.h"
#include "tasks/planet/repair/RadioWaveBehaviour.h"
#include "tasks/planet/timing/Calibrator.h"
#include "tasks/planet/turning/RepairWaterPipe.h"

namespace {

class PlanetMachines : public PanelTest {
protected:
    void Play(int type, int steps = 1) {
        Deal(E_MapType::Planet, MissionType{type}, steps);
        Open();
    }
    // Scales an offset from the layout's units to the screen's, so that a gesture covers the same
    // part of the panel whatever the window's size.
    static Vec2 Units(Vec2 offset) { return offset * Canvas::ScaleFactor(); }
};

TEST_F(PlanetMachines, ASolvedPanelClosesAtOnceButIsSeenForAMoment) {
    Play(38);
    SolvePlanetPanel(driver, MissionType{38});
    EXPECT_FALSE(IsOpen() || UIManager::Instance->GetTopUI());
    EXPECT_EQ(Driver::TextOf("Afterimage"), "Good");
    EXPECT_TRUE(Driver::FindShown("Tick"));
    RunFor(1);
    EXPECT_FALSE(Driver::FindShown("Afterimage"));
}

TEST_F(PlanetMachines, ATunedRadioIsSeenWithASmoothWave) {
    Play(1002);
    SolvePlanetPanel(driver, MissionType{1002});
    const auto still = Driver::FindShown("Afterimage");
    ASSERT_TRUE(still);
    const auto wave = still->GetInChildren<RadioWaveBehaviour>();
    ASSERT_TRUE(wave);
    const auto& points = wave->Points();
    ASSERT_EQ(points.size(), static_cast<size_t>(wave->NumPoints));
    // Neighbouring points may differ by less than 0.45 of the greatest height, which is what the
    // test takes as smooth.
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(std::abs(points[i].y - points[i - 1].y), 0.45f * wave->Height.max);
}

TEST_F(PlanetMachines, ThePassMovesOnlyOnceTurnedAndAMissSendsItBackToARedScreen) {
    Play(20);
    const auto pass = panel->Object().Get<CheckBoardingPass>();
    driver.Click("BtnBegin");
    RunFor(0.4);
    const Vec2 rest = PointOf("Card");
    const auto screen = [&] { return pass->detection->GetSprite(); };

    // Press, move and release are separate calls here because the checks between them look at the
    // card while it is still held.
    driver.Press(rest);
    driver.Move(PointOf("Slot"));
    EXPECT_EQ(PointOf("Card"), rest) << "face up";
    driver.Release();
    EXPECT_EQ(PointOf("Card"), rest);
    EXPECT_EQ(screen(), pass->redScreen);
    Snapshot("pass_face_up");

    driver.Click("BtnFlip");
    RunFor(0.4);
    driver.Press(rest);
    driver.Move(PointOf("Slot"));
    EXPECT_EQ(screen(), pass->progressScreen);
    Snapshot("pass_reading");
    // Going on past the slot without letting go already turns the screen red; the release that
    // follows only sends the card home.
    driver.Move(PointOf("Detection"));
    EXPECT_EQ(screen(), pass->redScreen);
    driver.Release();
    RunFor(0.1);
    EXPECT_EQ(PointOf("Card"), rest);
    EXPECT_EQ(screen(), pass->redScreen);
    EXPECT_EQ(StepsDone(), 0);

    driver.Drag(rest, PointOf("Slot"));
    EXPECT_EQ(screen(), pass->greenScreen);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(PlanetMachines, TheShuttleForgivesATremblingHand) {
    Play(16);
    const Vec2 start = PointOf("Shuttle"), halfWay = (start + PointOf("Stop1")) / 2.0f;
    driver.Press(start);
    driver.Move(halfWay);
    // One pixel sideways off the route is the tremble. The shuttle must stay within a pixel of the
    // half way point instead of being sent back.
    driver.Move(halfWay - Vec2{0, 1});
    EXPECT_LT(glm::distance(PointOf("Shuttle"), halfWay), 1);
}

TEST_F(PlanetMachines, AHeldCanisterIsDrawnIntoTheDockOnlyWhereADropWouldCount) {
    Play(22);
    RunFor(0.5);
    const Vec2 dock = PointOf("Dock");
    driver.Press(PointOf("Canister"));
    // The order matters: 60 is far off, 14 must snap to the dock, and 16 must let go again, so the
    // limit lies between 14 and 16 units and the snap is not final while the canister is held.
    for (const int gap : {60, 14, 16}) {
        driver.Move(dock + Units({gap, 0}));
        EXPECT_EQ(PointOf("Canister") == dock, gap == 14) << gap;
    }
}

TEST_F(PlanetMachines, AKeyLeftInMidTurnDoesNotJumpAtTheNextTouch) {
    Play(31);
    driver.Drag(PointOf("LooseKey"), PointOf("Lock"));
    const Vec2 lock = PointOf("Lock");
    driver.Press(lock + Units({0, 60}));
    // Moves straight outward from the lock, so the pointer is dragging but its direction, and with
    // it the key's angle, does not change.
    driver.Move(lock + Units({0, 80}));
    // The discussion starts while the pointer is still down, so the release comes after the
    // interruption.
    MsgFacade::SendMsg(MsgType::OnDiscussStart);
    driver.Release();

    Open();
    // This drag also runs straight outward, but to the right. Measured against the upward
    // direction of the broken-off drag it would turn the key by 90 degrees; measured from its own
    // start it turns it by none.
    driver.Drag(lock + Units({30, 0}), lock + Units({60, 0}));
    EXPECT_NEAR(Driver::FindShown("Lock/key")->LocalAngle(), 0, 0.1);
}

TEST_F(PlanetMachines, TheValveTurnsAtHalfRateAndOnlyAnticlockwiseLetsWaterIn) {
    Play(30, 3);
    const auto wheel = panel.As<RepairWaterPipe>()->rotateWheel;
    // Presses 8 degrees before `from`, then goes to `to` in 21 moves. The small steps carry the
    // turn: -400 degrees ends at the same point as -40, so one jump could not tell them apart.
    const auto wind = [&](float from, float to) {
        const auto rim = [&](float angle) { return PointOf("Wheel") + Units(100.0f * engine::DirectionOf(angle)); };
        driver.Press(rim(from - 8));
        for (int step = 0; step <= 20; ++step) driver.Move(rim(engine::Lerp(from, to, static_cast<float>(step) / 20)));
        driver.Release();
    };

    // Half of 58 is 29, which is not yet enough for water. The next 4 degrees make it (58 + 4) / 2
    // = 31 and the speed becomes 6. The 8 degrees between press and first move are not counted in
    // either drag.
    wind(0, 58);
    EXPECT_EQ(wheel->speed, 0);
    wind(200, 204);
    EXPECT_NEAR(wheel->m_RoundValue, -31, 0.1) << "a new drag elsewhere does not jump";
    EXPECT_EQ(wheel->speed, 6);
    // Clockwise, 400 degrees at half rate would bring -31 to 169. The expected value near 95 shows
    // that the wheel stops at a limit.
    wind(0, -400);
    EXPECT_NEAR(wheel->m_RoundValue, 95, 5);
    EXPECT_EQ(wheel->speed, 0);
}

TEST_F(PlanetMachines, AScanThatIsClosedAtTheLastMomentStartsOver) {
    Play(32);
    RunFor(9.3);
    EXPECT_EQ(Driver::TextOf("Countdown"), "1");
    Close();
    Open();
    // A scan that kept its 9.3 seconds would be done long before this. Starting over, it must
    // finish between 9.4 and 9.8 seconds after the second opening.
    RunFor(9.4);
    EXPECT_EQ(StepsDone(), 0);
    RunFor(0.4);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(PlanetMachines, ATransferPassesThroughItsFourMessages) {
    Play(33, 4);
    driver.Click("BtnStart");
    std::vector<std::string> messages;
    std::string percent;
    // The condition doubles as a recorder, run again and again until the panel closes. It asks
    // `IsOpen` first, so `percent` keeps the last text seen while the panel was still open. A
    // message is added only when it differs from the one before.
    RunUntil(
        [&] {
            if (!IsOpen()) return true;
            percent = Driver::TextOf("Percent");
            if (!Driver::FindShown("Message")) return false;
            if (messages.empty() || messages.back() != Driver::TextOf("Message")) {
                messages.push_back(Driver::TextOf("Message"));
                Snapshot(fmt::format("transfer-{}", messages.size()));
            }
            return false;
        },
        10);
    EXPECT_EQ(messages.size(), 4u);
    EXPECT_EQ(percent, "Done:100%");
    Open();
    // Solving the first of the four steps moves the task on, so the panel opened next names
    // another destination.
    EXPECT_EQ(Driver::TextOf("Destination"), "Mess Hall");
}

TEST_F(PlanetMachines, EveryMazeHasAnUnbrokenPath) {
    Play(34);
    const auto maze = panel.As<RepairClimate>();
    // Mazes are drawn anew by `Setup`, hence many draws. Each cell of the path must be listed
    // exactly once among its predecessor's neighbours; a count of 0 is a gap and 2 a duplicate.
    for (int draw = 0; draw < 200; ++draw) {
        maze->Setup();
        for (size_t i = 1; i < maze->grids.size(); ++i)
            ASSERT_EQ(std::ranges::count(GridClass(maze->grids[i - 1]).nextGrids, maze->grids[i]), 1);
    }
}

TEST_F(PlanetMachines, TheMazesPieceNeitherJumpsNorPassesIce) {
    Play(34);
    const auto maze = panel.As<RepairClimate>();
    const auto place = [&](int id) { return maze->whiteBlock[id]->Position(); };
    const int first = maze->grids[1], next = maze->grids[2];
    // Shows the object two places after the block of the path's third cell, which serves as the
    // ice here. This depends on the order of the children in the scene.
    maze->whiteBlock[next]->Parent()->Child(maze->whiteBlock[next]->SiblingIndex() + 2).SetActive(true);

    driver.Press(place(0));
    // The fourth cell comes first and is refused as a jump, the second is a legal step, and the
    // third is blocked, so the piece must be left on the second.
    for (const int id : {maze->grids[3], first, next}) driver.Move(place(id));
    EXPECT_EQ(PointOf("Sun"), place(first));
    driver.Release();
    EXPECT_EQ(PointOf("Sun"), place(0));
}

TEST_F(PlanetMachines, OnlyTheCurrentDialsButtonStopsItAndOnlyWhileItPointsUp) {
    Play(35);
    // This click comes at once, before the contact has shown. That the contact appears later and
    // goes away again proves that neither this click nor the one on the other dial's button
    // stopped the first dial.
    driver.Click("BtnStop0");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Driver::FindShown("Contact0")); }, 8));
    driver.Click("BtnStop1");
    RunFor(1);
    EXPECT_FALSE(Driver::FindShown("Contact0")) << "it turned on";
}

TEST_F(PlanetMachines, StoppedDialsStayStoppedAfterTheLastOne) {
    Play(35);
    for (int dial = 0; dial < Calibrator::kDials; ++dial) {
        const auto contact = fmt::format("Contact{}", dial);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Driver::FindShown(contact)); }, 8));
        driver.Click(fmt::format("BtnStop{}", dial));
    }
    ASSERT_EQ(StepsDone(), 1);
    Open(); // As when the report was lost.
    const float angle = panel->Object().FindChild("Machine/Dial2")->LocalAngle();
    // Forty clicks 0.2 seconds apart span 8 seconds, as long as the loop above allows for a
    // contact to appear, so a dial set turning again would hardly go unnoticed.
    for (int click = 0; click < 40; ++click, RunFor(0.2)) driver.Click("BtnStop2");
    EXPECT_EQ(panel->Object().FindChild("Machine/Dial2")->LocalAngle(), angle);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(PlanetMachines, NoPressLandsWhileAFullCanSettles) {
    Play(26, 2);
    const auto& fuel = dynamic_cast<EngineFuel&>(*panel);
    driver.Press(PointOf("BtnPump"));
    ASSERT_TRUE(RunUntil([&] { return fuel.capacitys[0]->Fill() >= 1; }, 5));
    driver.Release();
    // Pressed again in the moment after the can is full. The second of the two steps pours into
    // the engine, and this press must not begin it.
    driver.Press(PointOf("BtnPump"));
    RunFor(0.3);
    driver.Release();
    ASSERT_EQ(StepsDone(), 1);
    EXPECT_EQ(fuel.capacitys[1]->Fill(), 0) << "nothing was poured into the engine";
}

TEST_F(PlanetMachines, TheReaderSaysWhatWasWrongWithASwipe) {
    Play(37);
    driver.Drag(PointOf("Card"), PointOf("Card") + Units({0, 60}));
    RunFor(0.6);
    // The first 20 units begin the swipe, the wait sets its duration, and the last move covers the
    // rest at once. The tip is read only if the panel is still open, since a good swipe closes it.
    const auto swipe = [&](float length, double seconds) {
        const Vec2 start = PointOf("Card");
        driver.Press(start);
        driver.Move(start + Units({20, 0}));
        RunFor(seconds);
        driver.Move(start + Units({length, 0}));
        driver.Release();
        return IsOpen() ? Driver::TextOf("Tip") : "closed";
    };
    EXPECT_EQ(swipe(480, 0.4), "That was too quick. Swipe again.");
    // Ending 30 units short of 480 counts as no full swipe, whatever its speed, and brings back
    // the first prompt.
    EXPECT_EQ(swipe(450, 1), "Swipe your card");
    EXPECT_EQ(swipe(480, 3.2), "That was too slow. Swipe again.");
    // Within 20 of the machine's own units of the end, which are two thirds of the layout's.
    EXPECT_EQ(swipe(470, 1), "closed");
}

/// Windows wider and narrower than the layout's, and one of its shape.
class PiecesUnderTheFinger : public PlanetMachines, public testing::WithParamInterface<Vec2> {
protected:
    // Hides the fixture's `Play`. The window is resized after the panel opens, so tests must read
    // positions after this call.
    void Play(int type) {
        PlanetMachines::Play(type);
        runtime->SetScreenSize(GetParam());
        RunFor(0.5);
    }
};

TEST_P(PiecesUnderTheFinger, TheCardInTheReaderKeepsUpWithTheSwipe) {
    Play(37);
    driver.Click("Card");
    RunFor(0.6);
    const Vec2 start = PointOf("Card");
    driver.Press(start);
    // Plain pixels, not `Units`: the card has to follow the pointer one to one at any canvas
    // scale.
    for (int x = 0; x <= 100; x += 10) driver.Move(start + Vec2(x, 0));
    EXPECT_NEAR(PointOf("Card").x, start.x + 100, 1);
}

TEST_P(PiecesUnderTheFinger, AHeldLeafComesToRestUnderTheFinger) {
    Play(41);
    const Vec2 leaf = PointOf("Leaf4");
    const Vec2 finger = leaf + Vec2(60, 80);
    driver.Press(leaf);
    // The pointer sways by one pixel so that no two moves in a row are alike while the leaf
    // catches up. The tolerance of 4 also covers the last sway.
    for (int frame = 0; frame < 120; ++frame) driver.Move(finger + Vec2(0, frame % 2));
    EXPECT_LT(glm::distance(PointOf("Leaf4"), finger), 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, PiecesUnderTheFinger,
                         testing::Values(Vec2{1280, 720}, Vec2{1600, 720}, Vec2{1024, 768}, Vec2{1920, 1200}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(PlanetMachines, TheBinOpensOnlyToADownwardPullAndCanBeEmptiedInSeveral) {
    Play(39);
    const Vec2 handle = PointOf("Handle");
    driver.Press(handle);
    // One gesture goes up 80 and then down to 150 below the handle. The downward part must not
    // open the bin.
    for (const int y : {80, -150}) driver.Move(handle + Units({0, y}));
    EXPECT_TRUE(Driver::FindShown("Floor")) << "the upward swipe has spent the gesture";
    driver.Release();

    // Twelve pulls are an upper bound; the loop ends as soon as the panel closes.
    for (int pull = 0; pull < 12 && IsOpen(); ++pull) {
        driver.Press(handle);
        driver.Move(handle - Units({0, 100}));
        RunFor(0.7);
        driver.Release();
        RunFor(1);
    }
    EXPECT_EQ(StepsDone(), 1);
}

} // namespace
