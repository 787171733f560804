/*
 * Lays out the machines of five adjusting panels and wires them to their tasks. Each panel's
 * builder gets a task and its machine from `BuildPanel`, adds the parts and stores them in the
 * task's public fields. Starting angles, shield states and temperatures are not set here, as the
 * tasks draw them at random.
 */
#include <fmt/core.h>

#include "core/kit/Palette.h"
#include "engine/base/Checked.h"
#include "engine/resources/Resources.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/planet/adjust/AdjustEngine.h"
#include "tasks/planet/adjust/AdjustRoute.h"
#include "tasks/planet/adjust/AdjustShield.h"
#include "tasks/planet/adjust/AdjustTemperature.h"

using namespace engine;

namespace {

Node BuildShield(Node machine, Ref<AdjustShield> task, std::string_view sprite, Vec2 at) {
    // The id is the shield's index in `shieldImgs`, taken before it is appended, so each picture
    // has to be pushed once and in order for `OnClick` to switch the right one.
    const int id = Count(task->shieldImgs);
    const Node shield = machine.PictureButton(fmt::format("Shield{}", id), sprite, {.at = at}).OnClick(task, [=] {
        task->OnClick(id);
    });
    task->shieldImgs.push_back(shield.Object().Get<Image>());
    return shield;
}

} // namespace

void BuildAdjustEngine(Node parent, MissionType type) {
    const auto [task, machine] = BuildPanel<AdjustEngine>(
        parent, type,
        {.picture = "tasks/planet/trim/console", .hint = "拖动手柄，把引擎调到水平后松手", .inTouchSpace = true});
    const auto line = [&](std::string name, float y) {
        return BuildPart(machine, std::move(name), "tasks/planet/trim/line", {.at = {-219, y}}, {Palette::Leaf});
    };
    task->cardTrans = BuildPart(machine, "Engine", "tasks/planet/trim/engine", {.at = {-219, 0}});
    task->middleLine = line("MiddleLine", 0);
    task->topLine = line("TopLine", 115);
    task->downLine = line("DownLine", -115);

    // The pivot lies near the right end, so the lever reaches left from it, as
    // `AdjustEngine::OnAjust` assumes when it measures the angle.
    const Node lever =
        BuildPart(machine, "Lever", "tasks/planet/trim/lever", {.at = {476, 0}, .pivot = Vec2{0.85f, 0.5f}});
    task->rotateParent = lever;
    task->rotateHandle = BuildPart(lever, "Handle", "tasks/planet/trim/handle", {.at = {-166, 0}}).Add<EventData>();
    // `AdjustEngine::OnInit` sets both ends through `CueDrag`, once the starting angle is drawn.
    BuildDragCue(machine, {{}, {}});
}

void BuildAdjustRoute(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<AdjustRoute>(parent, type, {"tasks/planet/route/chart", "沿着虚线，把飞船一段一段拖到终点"});
    task->point = {{-300, -80}, {-150, 40}, {0, -50}, {150, 80}, {300, 0}};
    // Five stops make four legs. The first runs from (-300, -80) to (-150, 40), so its picture is
    // centred on (-225, -20), about 192 long and turned by about 39 degrees.
    for (int i = 0; i + 1 < Count(task->point); ++i) {
        const Vec2 from = task->point[i], to = task->point[i + 1];
        const auto leg = machine.Image(fmt::format("Leg{}", i), "tasks/planet/route/leg",
                                       {.at = (from + to) / 2.0f, .size = {glm::distance(from, to), 12}});
        leg.Object().SetLocalAngle(AngleOf(to - from));
        task->line.push_back(leg);
    }
    for (int i = 0; const Vec2& at : task->point) {
        machine.Image(fmt::format("Stop{}", i), fmt::format("tasks/planet/route/stop_{}", i), {.at = at});
        ++i;
    }
    // Needs no place here, as `AdjustRoute::ResetBoat` puts it on the current stop.
    task->boat = machine.Image("Shuttle", "tasks/planet/route/shuttle").Add<EventData>();
    BuildDragCue(machine, {task->point[0], task->point[1]});
}

void BuildAdjustShield(Node parent, MissionType type) {
    constexpr int kPlates = 8;
    constexpr float kRadius = 156;
    const auto [task, machine] =
        BuildPanel<AdjustShield>(parent, type, {"tasks/planet/shields/ring", "点击红色的护板，让它们全部变绿"});
    for (int i = 0; i < kPlates; ++i) {
        // Eight plates stand 45 degrees apart. Each is turned by its angle less 90, so plate 2, at
        // 90 degrees, keeps the picture's own direction.
        const float angle = 360.0f * static_cast<float>(i) / kPlates;
        const Node plate = BuildShield(machine, task, "tasks/planet/shields/plate", DirectionOf(angle) * kRadius);
        plate.Object().SetLocalAngle(angle - 90);
    }
    // Plate 0 lies at angle 0, and `RandomSet` leaves the first shield off, so the cue points at
    // one that needs a tap.
    BuildTapCue(machine, {kRadius, 0});
}

void BuildAdjustShieldAlt(Node parent, MissionType type) {
    static constexpr Vec2 kDomes[] = {{-220, 104}, {0, 104}, {220, 104}, {-220, -92}, {0, -92}, {220, -92}};
    const auto [task, machine] = BuildPanel<AdjustShield_Alt>(
        parent, type, {"tasks/planet/shields/board", "点击没有护罩的小屋，把护罩全部打开"});
    task->color = Resources::LoadFrames("tasks/planet/shields/dome");
    for (const Vec2& at : kDomes) BuildShield(machine, task, "tasks/planet/shields/dome_0", at);
    BuildTapCue(machine, kDomes[0]);
}

void BuildAdjustTemperature(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<AdjustTemperature>(parent, type, {"tasks/planet/thermostat/hot", "点击按钮，把温度调到目标值"});
    task->background = machine.Object().Get<Image>();
    // The machine is built with the hot picture, so that one is taken from it; `InitTemperature`
    // swaps the two on this same image.
    task->hotPanel = task->background->GetSprite();
    task->coldPanel = Resources::LoadSprite("tasks/planet/thermostat/cold");

    const auto readout = [&](std::string name, std::string caption, float y, Color color) {
        // `name` is copied here because the number below still needs it. The caption stands 54
        // higher, at 184 for the target's 130.
        machine.Label(name + "Caption", {.at = {180, y + 54}, .size = {240, 28}},
                      {.text = std::move(caption), .size = 20, .outlined = true});
        return machine.Label(std::move(name), {.at = {164, y}, .size = {170, 70}}, {.size = 52, .color = color});
    };
    task->targetTempText = readout("Target", "目标值", 130, Palette::Leaf);
    task->currentTempText = readout("Reading", "当前读数", 4, Palette::Sun);
    machine.PictureButton("BtnLower", "tasks/planet/thermostat/lower", {.at = {116, -126}})
        .OnClick(task, &AdjustTemperature::ReduceTemperature);
    machine.PictureButton("BtnRaise", "tasks/planet/thermostat/raise", {.at = {244, -126}})
        .OnClick(task, &AdjustTemperature::AddTemperature);
}
