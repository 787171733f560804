/*
 * Runs the solvers over a map's panels, once for each map. `OpenEach` deals and opens a fresh task
 * for each row, then hands over to the test's own play. One test solves the panels in two window
 * sizes; the other interrupts a gesture first and then solves them.
 */
#include "support/PanelTest.h"
#include "tasks/PlanetSolvers.h"
#include "tasks/SpaceshipSolvers.h"

namespace {

/// Goes through all of a map's panels that can be finished without a server.
class EveryPanel : public PanelTest, public testing::WithParamInterface<E_MapType> {
protected:
    static bool OnPlanet() { return GetParam() == E_MapType::Planet; }

    void OpenEach(const std::function<void(const std::string& name)>& play) {
        for (const PanelRow& row : PanelsOf(GetParam())) {
            if (OnPlanet() && (row.type == MissionType::FixLights || row.type == MissionType::Reactor)) continue;
            // Names the snapshots and the trace: width 1920 and type 31 on the planet give
            // "1920-planet-0031".
            const auto name = fmt::format("{}-{}-{:04}", options.screenSize.x, OnPlanet() ? "planet" : "spaceship",
                                          static_cast<int>(row.type));
            SCOPED_TRACE(name);
            Deal(GetParam(), row.type);
            Open();
            play(name);
        }
    }

    void Solve() {
        (OnPlanet() ? SolvePlanetPanel : SolveSpaceshipPanel)(driver, cell->type, [] { return true; });
        // The solver is never told to stop half way, so one full step must be counted within 3
        // seconds.
        EXPECT_TRUE(RunUntil([&] { return StepsDone() == 1; }, 3));
    }
};

TEST_P(EveryPanel, IsSolvedInAnyWindowAndShowsIt) {
    for (const Vec2& size : {Vec2{1920, 1080}, Vec2{1024, 768}}) {
        options.screenSize = size;
        OpenEach([&](const std::string& name) {
            Snapshot("opened-" + name);
            Solve();
            RunFor(0.3);
            Snapshot("solved-" + name);
            EXPECT_TRUE(Driver::FindShown("Verdict") || Driver::FindShown("Tick"));
        });
    }
}

TEST_P(EveryPanel, GetsOverAMeetingThatComesInMidGesture) {
    OpenEach([&](const std::string&) {
        // Some panels show a "Cue" at which to begin; elsewhere the middle of the machine is
        // pressed.
        const Vec2 firstMove = PointOf(Driver::FindShown("Cue") ? "Cue" : "Machine");
        driver.Press(firstMove);
        driver.Move(firstMove + Vec2{0, 12});
        MsgFacade::SendMsg(MsgType::OnDiscussStart);
        EXPECT_FALSE(IsOpen());
        // The button comes up only after the meeting has closed the panel, so the panel never sees
        // its gesture end normally.
        driver.Release();
        RunFor(3);

        Open();
        RunFor(3);
        // Progress left over from the broken gesture would show here. A failed ASSERT leaves only
        // this lambda, so the next panels are still tried.
        ASSERT_EQ(StepsDone(), 0) << "it went on by itself";
        Solve();
    });
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryPanel, testing::Values(E_MapType::Spaceship, E_MapType::Planet));

} // namespace
