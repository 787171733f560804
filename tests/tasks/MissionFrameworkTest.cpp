/*
 * Tests what the panels have in common, apart from solving their puzzles: counting steps, moving
 * between stations, opening and closing, touch coordinates and the lines of the task list. Each
 * test deals a task, then drives its cell, its panel or the message bus directly and reads the
 * state back.
 */
#include "engine/widgets/Label.h"
#include "support/PanelTest.h"
#include "tasks/framework/MissionItem.h"

using enum MissionType;

namespace {

class MissionFramework : public PanelTest {
protected:
    // Collects the steps of the stations that are enabled now, which is where the player could
    // work next.
    std::vector<int> OfferedSteps() const {
        std::vector<int> steps;
        for (const auto& station : cell->missionTriggers) {
            if (station->curEnable) steps.push_back(station->step);
        }
        return steps;
    }
};

TEST_F(MissionFramework, EachOpeningCountsOneStepAndMovesToTheNextStation) {
    Deal(E_MapType::Spaceship, CleanDishes, 3);
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(OfferedSteps(), std::vector{step});
        Open();
        panel->MissionComplete();
        // The second call, in the same opening, must not count: the step total below grows by one
        // for each round.
        panel->MissionComplete();
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(StepsDone(), step + 1);
    }
    EXPECT_THAT(OfferedSteps(), testing::IsEmpty());
    // With three of three steps done there is no next station, so `ActiveNext` must refuse.
    // `success` stays false even then.
    EXPECT_FALSE(cell->ActiveNext() || cell->success);
    EXPECT_EQ(cell->curStep, 3);
}

TEST_F(MissionFramework, TwoStationsSwapWithoutCountingAStep) {
    Deal(E_MapType::Spaceship, FixLights, 2);
    // The flag picks the station, true for step 1 and false for step 0, while `curStep` remains 0
    // throughout.
    cell->ActiveState(true);
    EXPECT_EQ(OfferedSteps(), std::vector{1});
    cell->ActiveState(false);
    EXPECT_EQ(OfferedSteps(), std::vector{0});
    EXPECT_EQ(cell->curStep, 0);
}

TEST_F(MissionFramework, AFailureLingersAndClosesWithoutAReport) {
    Deal(E_MapType::Spaceship, SabotageTask1);
    Open();
    for (int digit = 0; digit < 4; ++digit) driver.Click("Key0");
    // Four digits make a full entry, which fails here. The panel must still be open after 1.5
    // seconds and gone by 1.7.
    RunFor(1.5);
    EXPECT_TRUE(IsOpen());
    RunFor(0.2);
    EXPECT_FALSE(IsOpen() || UIManager::Instance->GetTopUI());
    EXPECT_EQ(StepsDone(), 0);

    // The lamp is found through the panel's own object, because the panel is closed by now.
    const auto lamp = panel->Object().FindChild("Machine/Lamp");
    const bool lit = lamp->IsActive();
    // `RunUntil` gives false when 4 seconds pass without a change, so a lamp that still blinks
    // would make it true.
    EXPECT_FALSE(RunUntil([&] { return lamp->IsActive() != lit; }, 4)) << "it blinks on while closed";
}

TEST_F(MissionFramework, APanelReopenedWhileItSlidesAwayStaysOpen) {
    Deal(E_MapType::Spaceship, CleanDishes);
    Open();
    driver.Click("BtnClose");
    // Opens again with no wait after the close button, while the old slide is still under way. Its
    // end must not take the reopened panel along.
    Open();
    EXPECT_FALSE(Closes());
    MsgFacade::SendMsg(MsgType::MissionSuccess, FixTV);
    EXPECT_TRUE(IsOpen()) << "another task's success";
    Close();
    EXPECT_FALSE(UIManager::Instance->GetTopUI());
}

TEST_F(MissionFramework, AStationWhoseTaskHasNoPanelOnThisMapOpensNothing) {
    Deal(E_MapType::Spaceship, CleanDishes);
    const auto elsewhere = Spawn<MissionTrigger>(MissionType{15}, 0); // A task of the planet.
    MsgFacade::SendMsg(MsgType::StartMission, elsewhere);
    RunFor(0.4);
    EXPECT_FALSE(UIManager::Instance->GetTopUI());

    Open();
    // The same message must also leave a panel that is already open alone, not just fail to open a
    // new one.
    MsgFacade::SendMsg(MsgType::StartMission, elsewhere);
    RunFor(0.4);
    EXPECT_TRUE(IsOpen()) << "the panel that was open";
    Close();
    EXPECT_FALSE(UIManager::Instance->GetTopUI());
}

TEST_F(MissionFramework, ATouchIsTurnedIntoTheTouchSpaceInWhichTheMachinesThatFollowTheFingerLie) {
    const auto near = [](Vec2 point) {
        return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(point.x, 0.01f)),
                              testing::Field(&Vec2::y, testing::FloatNear(point.y, 0.01f)));
    };
    options.screenSize = {1920, 1080};
    Deal(E_MapType::Spaceship, CleanDishes);
    // The window's centre lies at (0, 50), not at the origin. For the corner, 960 pixels become
    // 857.6 units, a factor of 0.8933; then 540 pixels make 482.4, and adding 50 gives 532.4.
    EXPECT_THAT(panel->ScreenToUIPos({960, 540}), near({0, 50}));
    EXPECT_THAT(panel->ScreenToUIPos({1920, 1080}), near({857.6f, 532.4f}));
    EXPECT_THAT(panel->ScreenToUIPos({0, 0}), near({-857.6f, -432.4f}));
    options.screenSize = {1281, 721}; // Halves of whole pixels.
    Deal(E_MapType::Spaceship, CleanDishes);
    // The true centre is (640.5, 360.5), yet pixel (640, 360) must map to the middle exactly, so
    // halves are rounded down to whole pixels. Half a pixel of error would exceed the tolerance of
    // 0.01.
    EXPECT_THAT(panel->ScreenToUIPos({640, 360}), near({0, 50}));

    // The engine dial, the card reader and the leaf duct: each of their parts is where the touch space puts it.
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        options.screenSize = size;
        for (const int type : {15, 37, 41}) {
            Deal(E_MapType::Planet, MissionType{type});
            Open();
            const auto& machine = *Driver::FindShown("Machine");
            for (const auto& part : machine.Children()) {
                SCOPED_TRACE(fmt::format("{}x{} {} {}", size.x, size.y, type, part->Name()));
                // A part's screen position, converted to touch space, must equal its local
                // position. If the two spaces drifted apart, machines that follow the finger would
                // sit beside it.
                EXPECT_THAT(panel->ScreenToUIPos(part->Position()), near(part->LocalPosition()));
            }
        }
    }
}

TEST_F(MissionFramework, ALineFollowsItsTaskFromRoomToRoom) {
    Deal(E_MapType::Spaceship, CleanDishes, 2);
    const auto line = engine::Instantiate(BuildMissionItem, Node(UIManager::Instance->Object()), false);
    line->Init(CleanDishes);
    line->missionCell = cell;
    line->data.description = "储存室：获取燃料,儲存室：獲取燃料"; // Too few languages: the first serves.
    line->UpdateItem();
    EXPECT_EQ(line->txt->Text(), "储存室：获取燃料(0/2)");

    cell->ActiveNext();
    line->UpdateItem();
    // At step 1 the line no longer shows the description set above, but the text of that step in
    // the player's language.
    EXPECT_EQ(line->txt->Text(), "Lower Engine Room: Refuel the engine(1/2)");
    EXPECT_EQ(line->txt->GetColor(), Color::Yellow);

    // Called on the line alone: the cell has moved on only once, yet the line goes back to its
    // first text and shows the full count.
    line->MissionSuccess();
    EXPECT_EQ(line->txt->Text(), "储存室：获取燃料(2/2)");
    EXPECT_EQ(line->txt->GetColor(), Color::Green);
}

TEST_F(MissionFramework, EveryPanelHasARowOfItsKindInFourLanguages) {
    Deal(E_MapType::Spaceship, CleanDishes);
    for (const E_MapType map : {E_MapType::Spaceship, E_MapType::Planet}) {
        // Switches the map by hand, without a new deal, so that the rows are looked up for the map
        // whose panels are listed.
        XGlobal::Instance->missionMap = map;
        for (const PanelRow& row : PanelsOf(map)) {
            const auto& data = XGlobal::Instance->GetMissionData(row.type);
            SCOPED_TRACE(data.description);
            EXPECT_EQ(data.type, row.type);
            // Compared in both directions: a row that is neither Normal nor Major must be neither
            // a crew task nor an emergency.
            EXPECT_EQ(data.BigType == MissionBigType::Normal, IsCrewTask(row.type));
            EXPECT_EQ(data.BigType == MissionBigType::Major, IsEmergency(row.type));
            // Three commas separate four languages, so a text must not contain a plain comma of
            // its own.
            EXPECT_EQ(std::ranges::count(data.description, ','), 3);
        }
    }
}

} // namespace
