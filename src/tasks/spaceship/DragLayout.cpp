/*
 * Lays out five drag panels and connects their pointer events to the tasks. A piece's place in its
 * task's list is also its id: the handlers pass it back, and the tasks index with it. Later
 * siblings are drawn over earlier ones, so the order of the calls matters as well.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/spaceship/SortingPanels.h"
#include "tasks/spaceship/Task_FixTV.h"
#include "tasks/spaceship/Task_ShowerDrain.h"
#include "tasks/spaceship/Task_WaterCoolerRepair.h"

using namespace engine;

namespace {

void AddShelf(Ref<SortingPanel> task, Node machine, std::string_view sprite, const Place& place) {
    // Taken before the push, so it equals the index that the shelf is about to get. The handler
    // below captures it by value, as it outlives this call.
    const int id = static_cast<int>(task->shelfs.size());
    const auto shelf = machine.Image(fmt::format("Shelf{}", id), sprite, place);
    shelf.Pointer()->onEnter.Add(task, [=] { task->OnTouchEnterShelf(id); });
    task->shelfs.push_back(shelf);
}

/// After the shelves, which the boxes cover.
Ref<DragPiece> AddBox(Ref<SortingPanel> task, Node machine, std::string_view sprite, const Place& place) {
    // Made with the first box, so that it lies over the shelves added before, and then shared by
    // the rest. Adding a shelf after a box would put that shelf on top.
    if (!task->boxGroup) task->boxGroup = machine.Group("Boxes").Add<CanvasGroup>();
    const int id = static_cast<int>(task->boxs.size());
    const Node box = Node(task->boxGroup->Object()).Image(fmt::format("Box{}", id), sprite, place);
    box.Pointer()->onDown.Add(task, [=] { task->OnTouchDownItem(id); });
    const auto piece = task->boxs.emplace_back(box.Add<DragPiece>());
    // OnDrop is virtual, so an override in the task runs although the base class is named here.
    piece->dropped.Add(task, &SortingPanel::OnDrop);
    return piece;
}

Ref<AntennaDrag> BuildAntenna(Node machine, std::string name, std::string_view sprite, Vec2 foot, float angle) {
    // The pivot is the middle of the lower edge, so the rod turns about its foot and `at` is where
    // that foot stands.
    const Node rod = machine.Image(std::move(name), sprite, {.at = foot, .pivot = Vec2{0.5f, 0}});
    const auto antenna = rod.Add<AntennaDrag>();
    antenna->angleDef = angle;
    antenna->maxAngle = 180; // Any lower, and it would hang in front of the set.
    // Press and drag share one handler, so the rod answers the press itself, before the pointer
    // has moved.
    rod.Pointer()->onDown.Add(antenna, &AntennaDrag::OnDrag);
    rod.Pointer()->onDrag.Add(antenna, &AntennaDrag::OnDrag);
    return antenna;
}

Ref<Image> BuildMeter(Node machine, std::string name, Vec2 at, Color color) {
    const auto meter = BuildLevel(machine, std::move(name), "tasks/tv/meter", at);
    meter->SetColor(color);
    return meter;
}

} // namespace

void BuildOrganizeBoxes(Node parent, MissionType type) {
    constexpr float kColumns[] = {-252, -84, 84, 252};
    // Indexed by crate, giving its column: crate 0 starts in column 1, under shelf 1. No crate
    // starts under its own shelf.
    constexpr int kStartColumns[] = {1, 3, 0, 2};
    const auto [task, machine] =
        BuildPanel<Task_OrganizeBoxes>(parent, type, {"tasks/crates/rack", "把每个箱子拖到图案相同的货架上"});

    for (int id = 0; id < 4; ++id)
        AddShelf(task, machine, fmt::format("tasks/crates/slot_{}", id), {.at = {kColumns[id], 104}});
    for (int id = 0; id < 4; ++id) {
        const Vec2 at{kColumns[kStartColumns[id]], -132};
        AddBox(task, machine, fmt::format("tasks/crates/crate_{}", id), {.at = at})->heldScale = 0.9f;
    }
    BuildDragCue(machine, {{kColumns[1], -132}, {kColumns[0], 104}});
}

void BuildRecalculateTrajectory(Node parent, MissionType type) {
    static constexpr Vec2 kGaps[] = {{-322, 10}, {-206, 122}, {-142, -100}, {-22, 22}};
    constexpr Color kColors[] = {Palette::Sun, Palette::Rose, Palette::Teal};
    const auto [task, machine] = BuildPanel<Task_RecalculateTrajectory>(
        parent, type, {"tasks/course/chart", "把大小相同的芯片拖进航线上的缺口"});

    // The gaps are all alike here; the task's OnInit gives them size and colour from the chips it
    // draws.
    for (const Vec2& at : kGaps) AddShelf(task, machine, "tasks/course/gap", {.at = at});
    for (int id = 0; id < 9; ++id) {
        const Vec2 cell(id % 3, id / 3);
        // Width grows with the column and height with the row, from 48 by 44 to 100 by 92, so no
        // two of the nine chips have the same size. The match depends on that, as a gap fits just
        // one chip.
        const Vec2 size = Vec2{48, 44} + cell * Vec2{26, 24};
        // The steps widen along with the chips: columns stand at x 154, 239 and 346, rows at y
        // 138, 26 and -110.
        const Vec2 at{154 + cell.x * (74 + 11 * cell.x), 138 - cell.y * (100 + 12 * cell.y)};
        const auto chip = AddBox(task, machine, "tasks/course/chip", {.at = at, .size = size});
        // Colours run along the diagonals, so a row or column holds all three once. Chip 4, at
        // column 1 and row 1, gets index 2, Teal.
        chip->Picture()->SetColor(kColors[(id % 3 + id / 3) % 3]);
        chip->heldAlpha = 0.8f;
    }
    // Starts at chip 4 but ends between the gaps, since the chip that fits a gap is drawn anew in
    // OnInit.
    BuildDragCue(machine, {{240, 26}, {-170, 20}});
}

void BuildShowerDrain(Node parent, MissionType type) {
    static constexpr Vec2 kClogs[] = {{-62, 50}, {52, 66}, {84, -24}, {4, -74}, {-84, -42}};
    const auto panel = BuildPanel<Task_ShowerDrain>(parent, type, {"tasks/drain/tray", "把杂物全部拖出水洼"});
    const auto task = panel.task;

    for (int id = 0; const Vec2& at : kClogs) {
        const Node clog =
            panel.machine.Image(fmt::format("Garbage{}", id), fmt::format("tasks/drain/clog_{}", id), {.at = at});
        // id is copied into the handler, so the increment at the end of the loop doesn't change
        // what this clog reports.
        clog.Pointer()->onDown.Add(task, [=] { task->OnPointerDownItem(id); });
        const auto piece = task->garbages.emplace_back(clog.Add<DragPiece>());
        piece->sticks = true;
        piece->heldScale = 0.9f;
        piece->dropped.Add(task, &Task_ShowerDrain::OnDrop);
        ++id;
    }
    // Added after the clogs, and so drawn over them.
    task->poofAnim = panel.machine.Image("Poof", "tasks/drain/poof_0")
                         .Add<Animator>(AnimatorController{{{"poof", AnimationClip::Once("tasks/drain/poof")}}});
    BuildDragCue(panel.machine, {kClogs[2], {300, -40}});
}

void BuildWaterCoolerRepair(Node parent, MissionType type) {
    static constexpr Vec2 kSockets[] = {{230, 70}, {230, -46}};
    constexpr Vec2 kPlug{10, -172};
    const auto panel =
        BuildPanel<Task_WaterCoolerRepair>(parent, type, {"tasks/cooler/corner", "把插头拖到墙上的插座里"});
    const auto task = panel.task;
    const Node machine = panel.machine;

    for (int id = 0; const Vec2& at : kSockets) {
        const Node socket = machine.Image(fmt::format("Socket{}", id), "tasks/cooler/socket", {.at = at});
        socket.Pointer()->onEnter.Add(task, [=] { task->OnTouchEnterShelf(id); });
        task->shelfs.push_back(socket);
        ++id;
    }
    const Node running = machine.Image("Running", "tasks/cooler/running_0", {.at = {-210, 84}});
    running.Add<Animator>(AnimationClip::Loop("tasks/cooler/running", 8));
    task->running = running;
    // The pivot is the middle of the right edge, which therefore stays at (-122, -150) however the
    // frame is sized or turned. The task keeps the frame for DrawCord, which runs whenever the
    // plug moves.
    task->cord = machine.Image("Cord", "tasks/cooler/cord", {.at = {-122, -150}, .pivot = Vec2{1, 0.5f}}).Frame();

    // Comes last of the pictures, so that the plug lies over the cord and the sockets.
    const Node plug = machine.Image("Plug", "tasks/cooler/plug", {.at = kPlug});
    plug.Pointer()->onDown.Add(task, &Task_WaterCoolerRepair::OnTouchDownItem);
    task->plug = plug.Add<DragPiece>();
    task->plug->sticks = true;
    task->plug->moved.Add(task, &Task_WaterCoolerRepair::DrawCord);
    task->plug->dropped.Add(task, &Task_WaterCoolerRepair::OnDrop);
    BuildDragCue(machine, {kPlug, kSockets[1]});
}

void BuildFixTV(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Task_FixTV>(parent, type, {"tasks/tv/set", "转动两根天线，直到两条信号都满格"});

    const auto noise = machine.Image("Noise", "tasks/tv/noise_0", {.at = {-52, -82}});
    noise.Add<Animator>(AnimationClip::Loop("tasks/tv/noise"));
    task->noise = noise;
    // The sound sits on the same node as the noise picture, so it goes with that picture when it
    // is shown or hidden.
    task->hiss = noise.Add<AudioSource>("task/static", kWhileShown);
    // The meters take the colours of their antennas, coral for the red one and sky for the blue,
    // which tells the player which rod moves which meter.
    task->meterL = BuildMeter(machine, "MeterL", {138, -42}, Palette::Coral);
    task->meterR = BuildMeter(machine, "MeterR", {182, -42}, Palette::Sky);
    // The two rods mirror each other: feet 34 to either side of the middle, angles 45 and -45.
    task->antennaDragL = BuildAntenna(machine, "AntennaL", "tasks/tv/aerial_red", {-34, 66}, 45);
    task->antennaDragR = BuildAntenna(machine, "AntennaR", "tasks/tv/aerial_blue", {34, 66}, -45);
    // These points lie on a circle of about 144 around the left foot at (-34, 66): from a lean of
    // 45 degrees up to the vertical and part of the way back.
    BuildDragCue(machine, {{-136, 168}, {-90, 198}, {-34, 210}, {-90, 198}});
}
