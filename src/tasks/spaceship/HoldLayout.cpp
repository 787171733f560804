/*
 * Lays out three panels whose controls work while they are held down. Presses and releases go to
 * the task as a pair of handlers, and a lever reports back through its own `locked` event once it
 * has been held long enough. What the task must reach later, such as levers, lamps and labels, is
 * stored in its fields here.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/pieces/HoldLever.h"
#include "tasks/spaceship/Task_GarbageChute.h"
#include "tasks/spaceship/Task_TempMeter.h"
#include "tasks/spaceship/Task_TestAirLockDoor.h"

using namespace engine;

namespace {

Ref<Slider> BuildThermometer(Node machine) {
    const Node tube = machine.Group("Thermometer", {.at = {-246, 40}, .size = {26, 290}});
    const auto slider = tube.Add<Slider>();
    // The tube is 290 high for 160 degrees, about 1.8 a degree: a reading of 120 fills half of it.
    // Readings the task shows have to stay within these bounds.
    slider->min = 40;
    slider->max = 200;
    slider->vertical = true;
    slider->fill = tube.Solid("Mercury", Palette::Coral).Frame();
    return slider;
}

} // namespace

void BuildGarbageChute(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Task_GarbageChute>(parent, type, {"tasks/chute/hatch", "先按住拉杆解锁，再按住风扇按钮"});

    // Rubbish and wind are children of the mask, so they are cut off at its edges and their
    // positions count from its centre.
    const Node shaft = machine.Mask("Shaft", {.at = {-186, 8}, .size = {280, 352}});
    task->Trash = shaft.Image("Trash", "tasks/chute/rubbish");
    const Node wind = shaft.Image("Wind", "tasks/chute/wind_0");
    wind.Add<Animator>(AnimationClip::Loop("tasks/chute/wind", 16));
    wind.Add<AudioSource>("task/suction", kWhileShown);
    task->wind = wind;

    task->EngineDesc = machine.Label("Status", {.at = {170, 152}, .size = {280, 56}}, {.size = 36});
    task->LightIcon = machine.Image("LightIcon", "tasks/chute/pointer", {.at = {170, 72}});
    task->lever = BuildHoldLever(machine, "Lever", {84, -82});
    // The lever has two links to the task: this event for the finished lock, and the raw press and
    // release below.
    task->lever->locked.Add(task, &Task_GarbageChute::ShowLock);
    const auto lever = Node(task->lever->Object()).Pointer();
    lever->onDown.Add(task, &Task_GarbageChute::OnTouchOnOffDown);
    lever->onUp.Add(task, &Task_GarbageChute::OnTouchOnOffUp);

    task->windBtn = machine.PictureButton("BtnWind", "tasks/chute/fan", {.at = {256, -82}});
    // Down and up are wired separately, not as a click, because the task needs to know how long
    // the fan is held.
    task->windBtn->onDown.Add(task, &Task_GarbageChute::OnTouchBtnDown);
    task->windBtn->onUp.Add(task, &Task_GarbageChute::OnTouchBtnUp);
    // Sits 66 above the lever's centre, as does the cue of the airlock panel.
    BuildHoldCue(machine, {84, -16});
}

void BuildTempMeter(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_TempMeter>(parent, type, {"tasks/thermostat/case", "按住箭头调到目标温度，然后按确定"});
    const auto task = panel.task;
    const Node machine = panel.machine;

    task->tempPrecent = BuildThermometer(machine);
    machine.Label("TargetTitle", {.at = {-72, 148}, .size = {120, 40}}, {.text = "目标", .size = 26});
    // Target and reading get no text here; the task writes both.
    task->targetTemp = machine.Label("Target", {.at = {70, 148}, .size = {150, 60}}, {.size = 42});
    task->tempDisplay = machine.Label("Reading", {.at = {4, 8}, .size = {260, 120}}, {.size = 84});
    // The ids are the task's own constants, so the handlers pass exactly what OnPointerDown and
    // OnPointerUp compare with.
    for (const int id : {Task_TempMeter::kRaise, Task_TempMeter::kLower}) {
        const bool raises = id == Task_TempMeter::kRaise;
        const auto arrow = machine.PictureButton(raises ? "BtnRaise" : "BtnLower",
                                                 raises ? "tasks/thermostat/up" : "tasks/thermostat/down",
                                                 {.at = {242, raises ? 108 : -16}});
        arrow->onDown.Add(task, [=] { task->OnPointerDown(id); });
        arrow->onUp.Add(task, [=] { task->OnPointerUp(id); });
    }
    machine.Button("BtnConfirm", {.at = {4, -142}, .size = {240, 76}}, {.text = "确定", .textSize = 32})
        .OnClick(task, &Task_TempMeter::OnPointerClick);
}

void BuildTestAirLockDoor(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_TestAirLockDoor>(parent, type, {"tasks/airlock/door", "按住每根拉杆，直到指示灯亮起"});
    const auto task = panel.task;

    for (int id = 0; id < 3; ++id) {
        // Levers stand at x 36, 178 and 320.
        const float x = 36 + 142 * static_cast<float>(id);
        // emplace_back returns a reference into the vector, but plain auto copies the Ref, so
        // `lever` stays valid when the vector grows.
        const auto lever =
            task->levers.emplace_back(BuildHoldLever(panel.machine, fmt::format("Lever{}", id), {x, -40}));
        lever->locked.Add(task, [=] { task->OnLeverLocked(id); });
        const auto pointer = Node(lever->Object()).Pointer();
        pointer->onDown.Add(task, [=] { task->OnPointerDown(id); });
        pointer->onUp.Add(task, [=] { task->OnPointerUp(id); });
        // Pushed in the same pass as the lever and at the same x, so lamp and lever of one number
        // belong together and stand in line.
        task->LEDImg.push_back(
            panel.machine.Image(fmt::format("Lamp{}", id), "tasks/common/lamp_off", {.at = {x, 130}}));
    }
    BuildHoldCue(panel.machine, {36, 26});
}
