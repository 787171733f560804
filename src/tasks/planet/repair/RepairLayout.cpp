/*
 * Builds the panels of four repair tasks. Each function gets a task and a machine node from
 * BuildPanel, hangs the widgets on that node, and then either stores references to them in the
 * task or binds their clicks. BuildFixRadio also reaches beyond its own panel: through BindOutage
 * it collects what the task needs on the other screens.
 */
#include <fmt/core.h>

#include "core/kit/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "match/minimap/UIMap.h"
#include "protocol/MatchRules.h"
#include "tasks/cameras/UIMonitoring.h"
#include "tasks/framework/EventData.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/planet/repair/FixElec.h"
#include "tasks/planet/repair/FixO2.h"
#include "tasks/planet/repair/FixRadio.h"
#include "tasks/planet/repair/FixReactor.h"
#include "tasks/planet/repair/RadioWaveBehaviour.h"

using namespace engine;

namespace {

/// The result is its glass, which is white for tinting.
Ref<Image> BuildPilotLamp(Node machine, std::string name, Vec2 at) {
    const auto glass = machine.Image(std::move(name), "tasks/planet/controls/glass", {.at = at});
    glass.Image("Bezel", "tasks/planet/controls/bezel");
    return glass;
}

/// What shows on the other screens while the radio is jammed.
void BindOutage(FixRadio& task, SceneObject& missionScreen) {
    // Works from the parent of the mission screen, so that the notice becomes a sibling of that
    // screen and the searches below take in the other screens too.
    const Node ui = missionScreen.Parent();
    const Node notice = ui.Image("CommsDisabled", "kit/pill", {Anchor::Top, {0, -78}, {260, 44}}).Hidden();
    notice.Object().SetSiblingIndex(0);
    notice.Image("Icon", "minimap/radio", {Anchor::Left, {-6, 0}, {52, 52}});
    notice.Label("Text", Place::Filling({52, 2, 14, 4}), {.text = "通讯已中断", .size = 22, .outlined = true});
    task.commsDisabled = notice;

    // Inactive objects count as well, so a map or monitor that is closed while this panel is built
    // is still found. Without a map, `map_grey` keeps the value it had.
    if (const auto map = ui.Object().GetInChildren<UIMap>(Search::IncludeInactive)) task.map_grey = map->greyPlans;
    for (const auto& console : ui.Object().GetAllInChildren<UIMonitoringSecond>(Search::IncludeInactive))
        task.monitoringImage.push_back(console->pictures);
}

} // namespace

void BuildFixO2(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<FixO2>(parent, type, {"tasks/planet/oxygen/plant", "输入标签上的密码，再按绿色的确认键"});
    task->txt = machine.Label("Entry", {.at = {170, 168}, .size = {250, 56}}, {.size = 42, .color = Palette::Leaf});
    machine.Label("Caption", {.at = {-170, -44}, .size = {190, 28}},
                  {.text = "供氧密码", .size = 20, .color = Palette::Faded});
    task->dodayCodeTxt = machine.Label("Code", {.at = {-170, -90}, .size = {200, 60}}, {.size = 50});

    const Keypad pad{{74, 80}};
    // The handler outlives this function, so it holds its own copy of `task`.
    pad.Build(machine, "tasks/planet/oxygen/key", task, [task = task](int digit) { task->OnClickNum(digit); });
    // This button and the next bind the same method; here they differ only in name, picture and
    // cell, on either side of the zero.
    machine.PictureButton("BTN_NO", "tasks/planet/oxygen/clear", pad.Cell(Keypad::kLeftOfZero))
        .OnClick(task, &FixO2::OnClick);
    machine.PictureButton("BTN_YES", "tasks/planet/oxygen/enter", pad.Cell(Keypad::kRightOfZero))
        .OnClick(task, &FixO2::OnClick);
}

void BuildFixElec(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<FixElec>(parent, type, {"tasks/planet/switchboard/board", "扳动开关，点亮全部五盏灯"});
    for (int i = 0; i < MatchRules::kSwitchCount; ++i) {
        // The integer division centres an odd number of switches: with five it gives 2, and x runs
        // through -264, -132, 0, 132 and 264.
        const float x = 132 * static_cast<float>(i - MatchRules::kSwitchCount / 2);
        const Node mount = machine.Group(fmt::format("Switch{}", i), {.at = {x, -70}, .size = {96, 170}});
        const auto breaker = mount.Add<ElecSwitch>();
        breaker->idx = i;
        // The lamp hangs on the machine, not on `mount`, whose own position would be added to
        // these coordinates.
        breaker->light = BuildPilotLamp(machine, fmt::format("Lamp{}", i), {x, 84});
        mount.PictureButton("Toggle", "tasks/planet/switchboard/toggle", {}).OnClick(breaker, &ElecSwitch::OnClick);
        // Pushed in the order of the loop, so that `idx` is also the switch's place in this list.
        task->switchs.push_back(breaker);
    }
}

void BuildFixRadio(Node parent, MissionType type) {
    constexpr Vec2 kDial{226, -24};
    const auto [task, machine] =
        BuildPanel<FixRadio>(parent, type, {"tasks/planet/radio/set", "慢慢转动旋钮，直到波形变得平滑"});
    const auto wave = machine.Group("Wave", {.at = {-170, 70}, .size = {360, 180}}).Add<RadioWaveBehaviour>();
    wave->SetColor(Palette::Leaf);
    // Points are spaced by i / NumPoints, so the last falls one step short of the maximum. With
    // 128 points it lies at -176 + 354 * 127 / 128, about 175, which leaves the trace nearly even
    // around 0.
    wave->Width = {-176, 178};
    wave->Height = {-76, 76};
    wave->TickRate = 0.03f;
    // At five points a tick, 26 ticks replace all 128 points. As a tick lasts longer than 0.03
    // seconds, a change of noise needs at least 0.78 seconds to cross the whole trace.
    wave->Skip = 5;
    // One radian a tick makes a full wave about 31 points long, so some four waves fit on the
    // screen.
    wave->Frequency = 1;
    task->actualSignal = wave;

    task->hiss = wave->Object().Add<AudioSource>("task/static", kWhileShown);
    task->redPointImg = BuildPilotLamp(machine, "OffTune", {-322, -136});
    task->greenPointImg = BuildPilotLamp(machine, "OnTune", {-240, -136});
    task->strength = machine.Bar("Strength", {.at = {kDial.x, -172}, .size = {240, 28}});
    task->rotateHandle = machine.Image("Dial", "tasks/planet/radio/dial", {.at = kDial}).Add<EventData>();
    // A point on a circle of radius 90 around the dial. The three angles below make the drag cue
    // follow an arc, the way the knob is turned.
    const auto rim = [&](float angle) { return kDial + DirectionOf(angle) * 90.0f; };
    BuildDragCue(machine, {rim(90), rim(55), rim(20)});
    // `parent` must already sit under its own parent here, since BindOutage starts its search from
    // there.
    BindOutage(*task, parent.Object());
}

void BuildFixReactor(Node parent, MissionType type) {
    constexpr Vec2 kPlate{0, -40};
    const auto [task, machine] =
        BuildPanel<FixReactor>(parent, type, {"tasks/planet/plate/scanner", "两名玩家要同时按住两处的脚印"});
    task->pressPanel = machine.Image("Plate", "tasks/planet/plate/plate", {.at = kPlate}).Add<EventData>();
    // Makes a group with one line of text in it. The group is what the task gets, so whatever else
    // is hung on it shows and hides with the text.
    const auto tip = [&](std::string name, std::string text, Color color) {
        const Node group = machine.Group(std::move(name));
        group.Label("Text", {.at = {0, 170}, .size = {420, 44}}, {.text = std::move(text), .size = 26, .color = color});
        return group;
    };
    task->pressTip = tip("PressTip", "按住脚印，停止熔毁", Palette::Coral);

    // The sound, the lit plate and the beam all belong to this group, so the task has a single
    // node to show. It starts hidden, while the other tip starts visible.
    const Node holding = tip("HoldTip", "别松手，等待另一名玩家", Palette::Leaf).Hidden();
    holding.Add<AudioSource>("task/scan", kWhileShown);
    holding.Image("Glow", "tasks/planet/plate/plate_lit", {.at = kPlate});
    const Node beam = holding.Image("Beam", "tasks/planet/plate/beam", {.at = kPlate + Vec2{0, 124}});
    // The beam starts 124 above the plate's centre, at 84, and sweeps down to -164 and back
    // without end. The linear ease keeps its speed even.
    Tween::MoveLocalY(beam, kPlate.y - 124, 0.9f).Ease(Ease::Linear).PingPong();
    task->holdTip = holding;
    BuildHoldCue(machine, kPlate);
}
