#include "support/PanelTest.h"
#include "tasks/SpaceshipSolvers.h"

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
    SolveSpaceshipPanel(driver, type, [&] { return StepsDone() == 0; });
    ASSERT_TRUE(RunUntil([&] { return StepsDone() > 0; }, 2));
    RunFor(0.5);
    Snapshot(name + "-c");
    EXPECT_TRUE(Closes());
    EXPECT_EQ(StepsDone(), 1);
    EXPECT_FALSE(UIManager::Instance->GetTopUI());
}

INSTANTIATE_TEST_SUITE_P(Every, SpaceshipPanel, testing::ValuesIn(SpaceshipPanels().begin(), SpaceshipPanels().end()),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param.type)); });

} // namespace
