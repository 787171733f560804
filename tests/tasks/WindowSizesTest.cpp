/*
 * Solves the panels of both maps in a large 16:9 window and a smaller 4:3 one, using the same
 * solvers for each size. One test covers a whole map at one size, dealing, opening and solving its
 * panels in turn.
 */
#include "support/PanelTest.h"
#include "tasks/PlanetSolvers.h"
#include "tasks/SpaceshipSolvers.h"

namespace {

class PanelsInAWindow : public PanelTest, public testing::WithParamInterface<std::tuple<E_MapType, Vec2>> {};

TEST_P(PanelsInAWindow, AreAllSolvedByTheSameMoves) {
    const auto [map, size] = GetParam();
    const bool planet = map == E_MapType::Planet;
    // Set before the first deal, so that panels are opened at this size and not resized
    // afterwards.
    options.screenSize = size;
    for (const PanelRow& row : PanelsOf(map)) {
        if (planet && (row.type == MissionType::FixLights || row.type == MissionType::Reactor))
            continue; // The server's.
        const auto name = fmt::format("{}-{}-{:04}", size.x, planet ? "planet" : "ship", static_cast<int>(row.type));
        Deal(map, row.type);
        Open();
        Snapshot("opened-" + name);
        (planet ? SolvePlanetPanel : SolveSpaceshipPanel)(driver, row.type, [] { return true; });
        // Compared with 1 for each row, so every deal has to start the count afresh. A failure is
        // noted and the remaining panels are still played.
        EXPECT_TRUE(RunUntil([&] { return StepsDone() == 1; }, 3)) << name;
        RunFor(0.3);
        Snapshot("solved-" + name);
        EXPECT_TRUE(Driver::FindShown("Verdict") || Driver::FindShown("Tick")) << name << " shows no success";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelsInAWindow,
                         testing::Combine(testing::Values(E_MapType::Spaceship, E_MapType::Planet),
                                          testing::Values(Vec2{1920, 1080}, Vec2{1024, 768})),
                         [](const auto& row) {
                             // Names a test by map and width alone, so two sizes of equal width
                             // would clash.
                             return fmt::format("Map{}Width{}", static_cast<int>(std::get<0>(row.param)),
                                                std::get<1>(row.param).x);
                         });

} // namespace
