/*
 * Builds four of the planet's panels: each Build function makes a panel, places its pictures and
 * controls, and hands the task references to the ones it drives. Repeated controls answer to the
 * task through callbacks that carry their index. The task's lists are filled in that same index
 * order, so element n of each list belongs to control n; a push out of order would pair a control
 * with another's lamp or mark.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Checked.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/planet/timing/Calibrator.h"
#include "tasks/planet/timing/FixRocket.h"
#include "tasks/planet/timing/MSwipeCard.h"
#include "tasks/planet/timing/MonitorTree.h"

using namespace engine;

namespace {

// Places dial 0, 1 or 2 in its own column, at x -226, 0 or 226, with its lamp, gauge and stop
// button. The start angles and colours have three entries, so a further dial would need one more
// of each.
void BuildDial(Node machine, const Ref<Calibrator>& task, int dial) {
    constexpr float kStartAngles[] = {130, 290, 60};
    constexpr Color kColors[] = {Palette::Sun, Palette::Sky, Palette::Rose};
    const float x = 226 * static_cast<float>(dial - 1);

    const Node spin = machine.Image(fmt::format("Dial{}", dial), fmt::format("tasks/planet/calibrator/dial_{}", dial),
                                    {.at = {x, 50}});
    spin.Object().SetLocalAngle(kStartAngles[dial]);
    task->spins.push_back(spin);
    task->contactBase.push_back(
        machine.Image(fmt::format("Contact{}", dial), "tasks/common/lamp_green", {.at = {x, 170}}).Hidden());
    task->images.push_back(machine.Bar("Gauge", {.at = {x, -68}, .size = {170, 30}}, kColors[dial]));
    machine
        .Button(fmt::format("BtnStop{}", dial), {.at = {x, -140}, .size = {170, 72}},
                {.text = "停", .tone = Tone::Amber, .textSize = 30})
        .OnClick(task, [=] { task->OnClick(dial); });
}

void BuildTreeSlider(Node machine, const Ref<MonitorTree>& task, int index) {
    constexpr Vec2 kTrack{72, 270};
    constexpr Vec2 kBlossoms[] = {{-268, 52}, {-222, 116}, {-160, 74}, {-204, 30}};
    const Vec2 at{12 + 96 * index, 34};

    // The mark is measured from the middle of the track, hence the 0.5: target 0.85 lies 270 *
    // 0.35 = 94.5 above it, at y 128.5, and target 0 at the lower end, y -101. Reading
    // targetsValue here keeps the marks where CheckValue looks.
    const Vec2 markAt = at + Vec2(0, kTrack.y * (MonitorTree::targetsValue.at(index) - 0.5f));
    task->targetImage.push_back(
        machine.Image(fmt::format("Mark{}", index), "tasks/planet/sapling/mark", {.at = markAt}));
    task->blossoms.push_back(
        machine.Image("Blossom", "tasks/planet/sapling/blossom", {.at = kBlossoms[index]}).Hidden());

    const Node track = machine.Group(fmt::format("Slider{}", index), {.at = at, .size = kTrack});
    track.Add<Graphic>()->catchesPointer = true;
    // A copy of the reference, not an alias into the vector, whose elements can move when it
    // grows. The callback below keeps a copy of its own.
    const auto slider = task->sliders.emplace_back(track.Add<Slider>());
    slider->vertical = true;
    slider->handle =
        track.Image("Handle", fmt::format("tasks/planet/sapling/handle_{}", index), {}, {.catchesPointer = true})
            .Frame();
    slider->changed.Add(task, [=] { task->CheckValue(index, *slider); });
}

} // namespace

void BuildCalibrator(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Calibrator>(parent, type, {"tasks/planet/calibrator/cabinet", "从左到右，在绿灯亮起时按下按钮"});
    // Starts in the column of dial 0.
    task->marker = machine.Image("Marker", "tasks/planet/calibrator/marker", {.at = {-226, 6}});
    for (int dial = 0; dial < Calibrator::kDials; ++dial) BuildDial(machine, task, dial);
}

void BuildMonitorTree(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<MonitorTree>(parent, type, {"tasks/planet/sapling/nursery", "把每个滑块拖到两个箭头之间"});
    // Loops until MonitorTree stops it; CheckValue sets the clip that belongs to the slider being
    // moved.
    task->audioSource = task->Object().Add<AudioSource>("", AudioOptions{.loop = true});
    for (int index = 0; index < Count(MonitorTree::targetsValue); ++index) BuildTreeSlider(machine, task, index);
}

void BuildSwipeCard(Node parent, MissionType type) {
    const auto [task, machine] = BuildPanel<MSwipeCard>(
        parent, type,
        {.picture = "tasks/planet/reader/desk", .hint = "点一下卡片，再把它平稳地向右刷到底", .inTouchSpace = true});
    // Both ends of the reader share y 39, so the swipe runs level, over 724 units.
    task->orignPos = {-226, -178};
    task->startPos = {-362, 39};
    task->endPos = {362, 39};

    task->card = BuildPart(machine, "Card", "tasks/planet/reader/card", {}).Add<EventData>();
    BuildPart(machine, "Wallet", "tasks/planet/reader/wallet", {.at = {-226, -265}});
    BuildPart(machine, "Reader", "tasks/planet/reader/head", {.at = {0, 199}});
    task->tipTxt = machine.Label("Tip", {.at = {-99, 220}, .size = {709, 72}}, {.size = 42, .color = Palette::Leaf});
    // In the order of MSwipeCard::Lamp, so that its values can serve as indices.
    task->lightsObj = {BuildPart(machine, "RedLamp", "tasks/common/lamp_red", {.at = {341, 220}}),
                       BuildPart(machine, "GreenLamp", "tasks/common/lamp_green", {.at = {440, 220}})};

    BuildTapCue(machine, task->orignPos + Vec2(45, 30));
    // A group of its own lets this cue be shown and hidden apart from the tap cue.
    task->swipeCue = machine.Group("SwipeCue");
    BuildDragCue(task->swipeCue, {task->startPos, task->endPos});
}

void BuildFixRocket(Node parent, MissionType type) {
    constexpr Vec2 kWarnings[] = {{-236, 76}, {-96, -34}, {62, 92}, {222, 6}};
    const auto panel =
        BuildPanel<FixRocket>(parent, type, {"tasks/planet/rocket/console", "连续点击每个警告，直到它消失"});
    // An ordinary variable rather than a structured binding, which C++17 does not let a lambda
    // capture.
    const auto task = panel.task;

    task->prompt =
        panel.machine.Label("Status", {.at = {0, -178}, .size = {220, 48}}, {.size = 34, .color = Palette::Coral});
    for (int index = 0; index < Count(kWarnings); ++index) {
        task->warningBtns.push_back(
            panel.machine
                .PictureButton(fmt::format("Warning{}", index), "tasks/planet/rocket/warning", {.at = kWarnings[index]})
                .OnClick(task, [=] { task->ReduceScale(index); }));
    }
    BuildTapCue(panel.machine, kWarnings[0]);
}
