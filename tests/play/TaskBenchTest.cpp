/*
 * Plays the task panels of the test scene through a simulated pointer and checks what they then
 * show. SetUp launches into that scene and clicks BtnTest, after which Open and Close bracket a
 * panel by name, Close also taking a snapshot and expecting the panel gone. The last test goes
 * past the buttons and calls the bench's handler itself.
 */
#include "support/PlayTest.h"
#include "tasks/PanelHands.h"
#include "tasks/bench/SidePieces.h"
#include "tasks/bench/TaskMgr.h"
#include "tasks/bench/WiringBoards.h"

namespace {

class TaskBench : public PlayTest {
protected:
    void SetUp() override {
        options.firstScene = "MyTestScene";
        Launch();
        driver.Click(driver.Wait("BtnTest"));
    }

    void Open(const std::string& name) {
        driver.Click("Btn" + name);
        driver.Run(0.4);
    }

    void Close(const std::string& name) {
        Snapshot("bench-" + name);
        driver.Click("BtnClose");
        driver.Run(0.7);
        EXPECT_FALSE(IsShown(name));
    }

    static Vec2 At(std::string_view name, int index) { return PanelHands::At("Board/" + PanelHands::Nth(name, index)); }
};

TEST_F(TaskBench, AWireHoldsOnlyAtTheTerminalOfItsColour) {
    for (const std::string name : {"CableMatch", "CableMatch_Alt"}) {
        Open(name);
        const auto board = engine::Scenes::FindOfType<WiringBoard>();
        const Vec2 rest = At("End", 0);
        driver.Press(rest);
        driver.Move(PanelHands::At("Board/LiveRail"));
        driver.Run(0.1);
        EXPECT_EQ(At("End", 0), rest) << "the live rail throws it back";
        driver.Release();

        for (int wire = 0; wire < WiringBoard::kWires; ++wire) {
            if (wire == 3) Snapshot("bench-wired-" + name);
            const Vec2 start = At("End", wire);
            // The right terminal is found by trial, since curstep moves on when the wire holds.
            // Were it terminal 2, two misses would come first.
            for (int terminal = 0; board->curstep == wire; ++terminal) {
                // A miss must have sent the end back to its start, or the next press there would
                // not pick it up.
                ASSERT_EQ(At("End", wire), start);
                const Vec2 socket = At("Terminal", terminal);
                driver.Press(start);
                driver.Move(socket);
                driver.Release();
            }
        }
        driver.Run(0.1);
        // A tenth of a second after the last wire CableMatch still shows its board, and
        // CableMatch_Alt does not.
        EXPECT_EQ(IsShown("Board"), name == "CableMatch");
        Close(name);
    }
}

TEST_F(TaskBench, TheSidePiecesAnswerThePointer) {
    const Vec2 leaf = Driver::PointOf(*driver.Wait("Leaf1")), drop = leaf + Vec2(0, 150);
    driver.Drag(leaf, drop);
    driver.Move(leaf);
    EXPECT_NEAR(Driver::PointOf(*driver.Wait("Leaf1")).y, drop.y, 30);
    Snapshot("bench");

    Open("Dial");
    driver.Drag(PanelHands::At("Angle"), PanelHands::At("Angle") + Vec2(400, 0));
    // A turn of -110 degrees, which reads as 250.
    EXPECT_EQ(PanelHands::Part("Dial")->LocalAngle(), 360 - 110);
    Close("Dial");

    Open("WaterDrip");
    driver.Click("Tap");
    EXPECT_FALSE(IsShown("Drip"));
    driver.Run(1);
    EXPECT_TRUE(IsShown("Drip") && !IsShown("Swelling"));
    Close("WaterDrip");

    Open("AlignGame");
    Close("AlignGame");
}

TEST_F(TaskBench, ASecondPanelHidesTheFirstForGood) {
    const auto bar = engine::Scenes::FindOfType<TaskTest>();
    for (const TaskType type : {TaskType::TempMeter, TaskType::ShowerDrain, TaskType::FixTV, TaskType{99}})
        bar->OnClickItem(static_cast<int>(type));
    const auto drip = TaskMgr::ins->GetTask<TaskBase>(TaskType::ShowerDrain);
    drip->OnComplete(true);
    // Completion leaves the panel up for a while: WaterDrip still shows at 1.5 seconds, and
    // Machine must be absent at 1.7.
    driver.Run(1.5);
    EXPECT_TRUE(drip->isComplete && IsShown("WaterDrip"));
    driver.Run(0.2);
    EXPECT_FALSE(IsShown("Machine"));
}

} // namespace
