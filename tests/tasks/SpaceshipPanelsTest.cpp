/*
 * Solves each spaceship panel with the pointer after first leaving it half done, and then checks
 * rules of single panels that the solver does not reach. The parameterised test runs once per
 * panel row, while `SpaceshipRules` holds levers, drags objects and lets time run by hand. Both
 * judge by the steps done and by what is shown.
 */
#include "support/PanelTest.h"
#include "tasks/SpaceshipSolvers.h"
#include "tasks/sabotage/FirePanels.h"

namespace {

class SpaceshipPanel : public PanelTest, public testing::WithParamInterface<PanelRow> {};

TEST_P(SpaceshipPanel, IsSolvedWithThePointerAfterBeingClosedHalfWay) {
    const MissionType type = GetParam().type;
    const std::string name = fmt::format("spaceship-{:04}", static_cast<int>(type));
    Deal(E_MapType::Spaceship, type);

    Open();
    Snapshot(name + "-a");
    SolveSpaceshipPanel(driver, type, [] { return false; });
    Snapshot(name + "-b");
    Close();
    EXPECT_EQ(StepsDone(), 0);

    Open();
    // Goes on only if the first half has not already counted as a whole step. Otherwise the solver
    // stops.
    SolveSpaceshipPanel(driver, type, [&] { return StepsDone() == 0; });
    ASSERT_TRUE(RunUntil([&] { return StepsDone() > 0; }, 2));
    RunFor(0.5);
    Snapshot(name + "-c");
    EXPECT_TRUE(Closes());
    EXPECT_EQ(StepsDone(), 1);
    EXPECT_FALSE(UIManager::Instance->GetTopUI());
}

// `begin()` and `end()` come from two calls, so `SpaceshipPanels()` has to refer to the same
// container both times.
INSTANTIATE_TEST_SUITE_P(Every, SpaceshipPanel, testing::ValuesIn(SpaceshipPanels().begin(), SpaceshipPanels().end()),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param.type)); });

class SpaceshipRules : public PanelTest {
protected:
    void Play(MissionType type) {
        Deal(E_MapType::Spaceship, type);
        Open();
    }
    void Hold(std::string_view name, double seconds) {
        driver.Press(PointOf(name));
        RunFor(seconds);
        driver.Release();
    }
};

TEST_F(SpaceshipRules, AReleasedLeverSlidesBackAsFastAsItSank) {
    Play(MissionType::FixResetEnginePower);
    // Sliding back at the speed it sank, the lever stands at 0.5 - 0.3 + 0.6 = 0.8 seconds' worth,
    // not enough; 0.15 more makes 0.95 and finishes. A lever that stayed put would be at 1.1
    // before that.
    Hold("Lever", 0.5);
    RunFor(0.3);
    Hold("Lever", 0.6);
    EXPECT_EQ(StepsDone(), 0);
    Hold("Lever", 0.15);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(SpaceshipRules, TheChuteBlowsOnlyWhenUnlockedAndForLongEnough) {
    Play(MissionType::GarbageChute);
    // Two seconds of wind count for nothing while the chute is locked. Once the lever has been
    // held, 0.4 seconds are too short and 0.6 are enough.
    Hold("BtnWind", 2);
    Hold("Lever", 1);
    Hold("BtnWind", 0.4);
    RunFor(2);
    EXPECT_EQ(StepsDone(), 0);
    Hold("BtnWind", 0.6);
    RunFor(1);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(SpaceshipRules, ACrateOnTheWrongShelfGivesWayToTheRightOne) {
    Play(MissionType::OrganizeBoxes);
    const auto shelve = [&](int box, int shelf) {
        driver.Drag(PointOf(fmt::format("Box{}", box)), PointOf(fmt::format("Shelf{}", shelf)));
    };
    for (int id = 0; id < 3; ++id) shelve(id, id);
    // Box 0 leaves its own shelf for box 3's, and box 3 then pushes it out. All that is missing is
    // box 0 on its own shelf.
    shelve(0, 3);
    shelve(3, 3);
    EXPECT_EQ(StepsDone(), 0) << "the first shelf is empty again";
    shelve(0, 0);
    EXPECT_EQ(StepsDone(), 1);
}

TEST_F(SpaceshipRules, AClogDroppedInThePuddleStaysOnThePointer) {
    Play(MissionType::ShowerDrain);
    const Vec2 drain = PointOf("Machine"), unit{Canvas::ScaleFactor(), 0};
    driver.Drag(PointOf("Garbage0"), drain + 190.0f * unit);
    EXPECT_TRUE(Driver::FindShown("Garbage0"));
    // Presses 300 units to the left although the clog was let go 190 to the right, so only a clog
    // still tied to the pointer can follow. The edge of the puddle lies between 190 and 210 units.
    driver.Drag(drain - 300.0f * unit, drain - 210.0f * unit);
    EXPECT_FALSE(Driver::FindShown("Garbage0"));
}

TEST_F(SpaceshipRules, AFireSprayedAgainWhileItDiesIsOutOnlyWhenItIsGone) {
    Play(MissionType::FixFireCafeteria);
    auto& fires = dynamic_cast<FirePanel&>(*panel);
    const SceneObject& flame = *fires.fireScale[0];
    driver.Press(PointOf("Extinguisher"));
    fires.OnFireEnter(0);
    RunFor(0.5);
    const float dying = flame.LocalScale().x;
    fires.OnFireEnter(0); // The spray wanders off the flame and back.
    RunFor(0.05);
    // A second hit that restarted the animation would make the flame larger again.
    EXPECT_LT(flame.LocalScale().x, dying) << "it goes on dying";
    RunFor(0.5);
    EXPECT_EQ(flame.LocalScale().x, 0);
    RunFor(0.6);
    EXPECT_EQ(flame.LocalScale().x, 0) << "out for good";
    driver.Release();
}

TEST_F(SpaceshipRules, TheTelevisionCanBeTunedAtEveryOpening) {
    Deal(E_MapType::Spaceship, MissionType::FixTV);
    for (int opening = 1; opening <= 25; ++opening) {
        Open();
        SolveSpaceshipPanel(driver, MissionType::FixTV);
        // Dealt once and opened 25 times, the task must gain exactly one step per opening.
        ASSERT_EQ(StepsDone(), opening);
    }
}

} // namespace
