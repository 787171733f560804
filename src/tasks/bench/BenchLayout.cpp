/*
 * Lays out a bench for trying task panels one by one. BuildTaskBench makes the controls, then
 * turns each row of kExhibits into a screen and a button on the bar that opens it by task number.
 * BuildExhibit makes the frame common to all of them and calls the row's own function for the
 * machine inside. The behaviour lies in the attached components; the code here places pictures and
 * connects events to them.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/PanelPhysics.h"
#include "engine/resources/Resources.h"
#include "tasks/bench/SidePieces.h"
#include "tasks/bench/TaskMgr.h"
#include "tasks/bench/WiringBoards.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/TriggerRelay.h"

using namespace engine;

namespace {

constexpr float kTerminalX = 270;

// Wires run downwards, 80 apart: 140, 60, -20 and so on. Terminals, wire roots and lamps share
// this height, which keeps each wire's parts on one row.
float WireHeight(int wire) {
    return 140 - 80 * static_cast<float>(wire);
}

// Serves both wiring games. A Board needs kWires, ResetWire, OnPointerDown and the lists
// `terminals`, `lines` and `looseEnds`, which are filled in wire order so that one index means the
// same wire in each.
template <class Board>
Ref<Board> BuildBoard(Node machine, std::string_view terminalPicture) {
    const Node area = machine.Group("Board");
    const auto board = area.Add<Board>();
    area.Add<PanelPhysics>();
    // Anything that enters this strip below the wires makes the board reset its wire.
    BuildTriggerArea(area, "LiveRail", {0, -197}, {600, 26})->entered.Add(board, [board] { board->ResetWire(); });

    for (int i = 0; i < Board::kWires; ++i) {
        board->terminals.push_back(area.Image(fmt::format("Terminal{}", i), terminalPicture,
                                              {.at = {kTerminalX, WireHeight(i)}, .size = {56, 52}}));
        // Mirrored, because the terminals stand on the right and face the wires that come from the
        // left.
        board->terminals.back()->Object().SetLocalScale({-1, 1});
    }
    for (int i = 0; i < Board::kWires; ++i) {
        const Vec2 root{-kTerminalX, WireHeight(i)};
        // The pivot is the middle of the left edge, so the line stays fixed at its root when it is
        // widened or turned. It starts with no width, as the loose end still lies on the root.
        board->lines.push_back(area.Image("Line", "tasks/bench/wire", {.at = root, .pivot = Vec2{0, 0.5f}}));
        board->lines.back()->Frame().SetWidth(0);

        const Node end = area.Image(fmt::format("End{}", i), "tasks/bench/end", {.at = root});
        // Kinematic, so that neither gravity nor collisions move the end and its position is left
        // to code.
        end.Add<Body>(BodyOptions{.kinematic = true});
        end.Add<Collider>(Shape::Circle{12});
        // The capture copies `i`, so each end reports its own wire number after the loop has moved
        // on.
        end.Pointer()->onDown.Add(board, [=] { board->OnPointerDown(i); });
        board->looseEnds.push_back(end.Object().Get<Image>());
    }
    return board;
}

void BuildLampBoard(Node machine) {
    const auto board = BuildBoard<CableMatch>(machine, "tasks/bench/end");
    for (int i = 0; i < CableMatch::kWires; ++i) {
        // BuildBoard connects only the press; dragging and letting go are added here for this
        // board.
        const auto pointer = Node(board->looseEnds[i]->Object()).Pointer();
        pointer->onDrag.Add(board, &CableMatch::Drag);
        pointer->onUp.Add(board, &CableMatch::OnPointerUp);
        // One hidden lamp for each wire, to the right of its terminal and under the same index.
        board->lightObj.push_back(machine
                                      .Image(fmt::format("Lamp{}", i), "tasks/common/lamp_amber",
                                             {.at = {324, WireHeight(i)}, .size = {52, 52}})
                                      .Hidden());
    }
}

void BuildSocketBoard(Node machine) {
    BuildBoard<CableMatch_Alt>(machine, "tasks/bench/socket_0")->targetImages =
        Resources::LoadFrames("tasks/bench/socket");
}

void BuildDial(Node machine) {
    const auto dial = machine.Add<DialBehaviour>();
    dial->DialShadTrans = machine.Image("Shadow", "tasks/bench/dial", {.at = {6, 36}}, {.color = Palette::Dusk});
    dial->DialTrans = machine.Image("Dial", "tasks/bench/dial", {.at = {0, 46}});
    // The slider covers the dial's own range, but its value is negated on the way: a slider at 30
    // calls SetValue(-30).
    machine
        .Slider("Angle", {.at = {0, -124}, .size = {340, 40}}, {.min = dial->DialRange.min, .max = dial->DialRange.max})
        .OnChange(dial, [dial](float value) { dial->SetValue(-value); });
}

void BuildDrip(Node machine) {
    const auto swelling = machine.Image("Swelling", "tasks/bench/drop", {.at = {40, 22}, .size = {24, 30}});
    const auto drip = swelling.Add<WaterDripAnimCtrl>();
    const auto fall = [](SceneObject& drop, float progress) {
        // Squaring the progress makes the drop speed up as it falls: y is 20 at the start, -22.5
        // halfway through the time and -150 at the end.
        drop.SetLocalPosition({40, 20 - 170 * progress * progress});
    };
    drip->animTarget = machine.Image("Drip", "tasks/bench/drop").Hidden();
    drip->animTarget->Add<Animator>(AnimationClip{.seconds = 0.8f, .loop = true, .pose = fall});
    machine.PictureButton("Tap", "tasks/bench/tap", {.at = {0, 90}}).OnClick(drip, &WaterDripAnimCtrl::SetActiveTarget);
}

// One row of the bench. `name` serves as both screen name and button caption, and `type` is the
// number by which the button's click refers to the screen's task.
struct Exhibit {
    const char* name;
    TaskType type;
    const char* picture;
    const char* hint;
    void (*build)(Node machine);
};

constexpr Exhibit kExhibits[] = {
    {"CableMatch", TaskType::FixLights, "tasks/bench/board", "把每根电线接到同色的端子上", BuildLampBoard},
    {"CableMatch_Alt", TaskType::FixResetEnginePower, "tasks/bench/board", "把每根电线接到同色的端子上",
     BuildSocketBoard},
    {"Dial", TaskType::TempMeter, "tasks/bench/plate", "拖动滑块来转动表盘", BuildDial},
    {"WaterDrip", TaskType::ShowerDrain, "tasks/bench/plate", "点击水龙头", BuildDrip},
};

void BuildExhibit(Node parent, const Exhibit& exhibit) {
    const Node screen = parent.Screen(exhibit.name);
    const auto task = screen.Add<TaskBase>();
    task->taskType = exhibit.type;
    // The machine must exist before the row's function runs, since that puts its parts inside it.
    const Node machine = BuildSlidingMachine(screen, {exhibit.picture, exhibit.hint});
    exhibit.build(machine);
    machine.CloseButton("BtnClose").OnClick(task, &TaskBase::UIResponse_Close);
}

/// Its caption is a class's name, the same in every language.
Widget<Button> BuildBarButton(Node bar, const char* name, const Place& place = {.size = {200, 44}}) {
    const auto button = bar.Button(fmt::format("Btn{}", name), place, {.tone = Tone::Blue});
    button.Label("Name", Place::Filling({12, 4, 12, 10}), {.size = 22, .outlined = true})->SetText(name);
    return button;
}

} // namespace

void BuildTaskBench(Node parent) {
    const Node controls = parent.Group("TaskTest");
    const auto test = controls.Add<TaskTest>();
    // Low enough to leave an open panel's hint clear.
    const Node bar = controls.Row("Bar", {Anchor::Bottom, {0, 4}, {1100, 48}}).Hidden();
    test->showTestPanel = bar;
    BuildBarButton(controls, "Test", {Anchor::TopLeft, {20, -20}, {140, 60}}).OnClick(test, &TaskTest::OnClickTest);

    const Node panels = parent.Group("TaskMgr");
    panels.Add<TaskMgr>();
    for (const Exhibit& exhibit : kExhibits) {
        BuildExhibit(panels, exhibit);
        // The capture copies the row, so the handler does not depend on the loop's reference.
        BuildBarButton(bar, exhibit.name).OnClick(test, [=] { test->OnClickItem(static_cast<int>(exhibit.type)); });
    }
    // This panel comes from BuildPanel and has no task number of its own, so it is not a row of
    // kExhibits and its button starts it directly instead of going through TaskTest.
    const auto empty = BuildPanel<AlignGame>(parent, MissionType::None, {"tasks/bench/plate", "这块面板是空的"}).task;
    BuildBarButton(bar, "AlignGame").OnClick(empty, [empty] { empty->StartMission(); });
}
