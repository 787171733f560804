/*
 * Builds the three hold-down panels and wires their pictures and controls to the task objects.
 * Each builder makes the panel first, then fills the task's references, which the tasks use
 * without null checks. The lever's pointer events are hooked up here, those of the water button in
 * RefillWaterBtn, and those of the fuel button in EngineFuel::OnSetup.
 */
#include "core/kit/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/planet/hold/Electricity.h"
#include "tasks/planet/hold/EngineFuel.h"
#include "tasks/planet/hold/RefillWater.h"

using namespace engine;

namespace {

/// It is heard while it is shown.
Node BuildStream(Node machine, Vec2 at, float length, Color color) {
    const Node stream =
        machine.Image("Stream", "tasks/planet/controls/stream", {.at = at, .size = {16, length}}, {color});
    stream.Add<AudioSource>("task/pour", kWhileShown);
    Tween::ScaleX(stream, 0.7f, 0.09f).PingPong();
    // Hidden at first; the tasks switch the stream on and off with SetActive as the liquid starts
    // and stops.
    return stream.Hidden();
}

} // namespace

void BuildRefillWater(Node parent, MissionType type) {
    constexpr Vec2 kButton{180, -70};
    const auto [task, machine] =
        BuildPanel<RefillWater>(parent, type, {"tasks/planet/cooler/cooler", "按住按钮，水壶装满后松手"});
    task->stream = BuildStream(machine, {-120, -112}, 150, Palette::Sky);
    // The bottle starts at 1 and the jug at 0, matching ShowLevel, which keeps the two adding up
    // to 1.
    task->waterFillDown = BuildLevel(machine, "Bottle", "tasks/planet/cooler/bottle_water", {-120, 130}, 1);
    task->waterFillUp = BuildLevel(machine, "Jug", "tasks/planet/cooler/jug_water", {-120, -138}, 0);
    machine.Image("Glass", "tasks/planet/cooler/glass", {.at = {-120, 0}});
    machine.Image("Lamp", "tasks/common/lamp_off", {.at = {180, 60}});
    task->fullLamp = machine.Image("Full", "tasks/common/lamp_green", {.at = {180, 60}});

    const auto picture = machine.Image("BtnPour", "tasks/planet/controls/push_up", {.at = kButton});
    const auto button = picture.Add<RefillWaterBtn>();
    // OnEnable runs SetHeld, which uses the image and the task, so both have to be set before the
    // button is first enabled.
    button->refillWater = task;
    button->image = picture;
    button->red = picture->GetSprite();
    button->blue = Resources::LoadSprite("tasks/planet/controls/push_down");
    BuildHoldCue(machine, kButton);
}

void BuildEngineFuel(Node parent, MissionType type) {
    constexpr Vec2 kButton{264, -80};
    const Place window{.at = {-94, 4}};
    const auto [task, machine] =
        BuildPanel<EngineFuel>(parent, type, {"tasks/planet/fuel/frame", "按住按钮，直到燃料加满"});
    const Node pump = machine.Image("Pump", "tasks/planet/fuel/pump", window);
    // Both views fill the same window, so the engine stays hidden until the can is full and the
    // panel closes.
    const Node engine = machine.Image("Engine", "tasks/planet/fuel/engine", window).Hidden();
    task->pumpView = pump;
    task->engineView = engine;
    // The order has to match Vessel in EngineFuel.cpp, which indexes this array. The poured can
    // starts at 1 because it shows what the tank still lacks.
    task->capacitys = {BuildLevel(pump, "Can", "tasks/planet/fuel/level", {90, -96}, 0),
                       BuildLevel(engine, "Tank", "tasks/planet/fuel/level", {90, -96}, 0),
                       BuildLevel(engine, "PouredCan", "tasks/planet/fuel/poured", {-90, 108}, 1)};
    task->stream = BuildStream(machine, {-4, 50}, 52, Palette::Amber);
    task->light = {machine.Image("Stopped", "tasks/common/lamp_red", {.at = {228, 40}}),
                   machine.Image("Running", "tasks/common/lamp_green", {.at = {300, 40}})};
    task->button = machine.Image("BtnPump", "tasks/planet/controls/push_up", {.at = kButton});
    BuildHoldCue(machine, kButton);
}

void BuildElectricity(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Electricity>(parent, type, {"tasks/planet/mains/cabinet", "按住电闸，直到它完全合上"});
    // The pivot near the lever's left end makes it swing about that end as its angle grows.
    const Node lever =
        machine.Image("Lever", "tasks/planet/mains/lever", {.at = {-70, -110}, .pivot = Vec2{0.15f, 0.5f}});
    task->_switch = lever;
    lever.Pointer()->onDown.Add(task, [task = task] { task->OnPointerDown(true); });
    lever.Pointer()->onUp.Add(task, [task = task] { task->OnPointerDown(false); });
    BuildHoldCue(machine, {150, -110});
}
