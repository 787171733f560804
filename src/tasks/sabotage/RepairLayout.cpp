/*
 * Builds the panels for the emergencies: four fires, the lights and the engine power. The fires
 * differ only in task type, picture and fire positions, so BuildFire makes the panel and
 * BuildBlaze does the rest through the FirePanel base. Each task is handed the nodes it works
 * with, and pointer events are bound to its methods.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/HoldLever.h"
#include "tasks/sabotage/FirePanels.h"
#include "tasks/sabotage/Task_FixLights.h"
#include "tasks/sabotage/Task_FixResetEnginePower.h"

using namespace engine;

namespace {

// Plays from the moment its object becomes active, so showing the foam is enough to start its
// hiss.
constexpr AudioOptions kInBackground{.loop = true, .playOnEnable = true, .volume = 0.6f};
constexpr Vec2 kExtinguisher{284, -100};

/// Where each fire stands.
using Hearths = std::array<Vec2, FirePanel::kFires>;

void BuildBlaze(Ref<FirePanel> task, Node machine, const Hearths& hearths) {
    for (int id = 0; id < FirePanel::kFires; ++id) {
        // The pivot sits near the foot of the flame, so that it shrinks down onto its hearth and
        // not into its own middle.
        const Place place{.at = hearths[id], .pivot = Vec2{0.5f, 0.1f}};
        const Node fire = machine.Image(fmt::format("Fire{}", id), "tasks/fire/flame_0", place);
        // Gives 8, 9 and 10 for the three fires, so that the flames do not flicker in step.
        fire.Add<Animator>(AnimationClip::Loop("tasks/fire/flame", static_cast<float>(8 + id)));
        // It is the pointer that has to enter the flame, not the extinguisher's picture;
        // OnFireEnter ignores it unless the extinguisher is held.
        fire.Pointer()->onEnter.Add(task, [=] { task->OnFireEnter(id); });
        task->fireScale[id] = fire;
    }
    task->crackle = task->Object().Add<AudioSource>("task/fire", kInBackground);

    const Node extinguisher = machine.Image("Extinguisher", "tasks/fire/extinguisher", {.at = kExtinguisher});
    extinguisher.Pointer()->onDown.Add(task, &FirePanel::OnPointItemDown);
    task->extinguisher = extinguisher.Add<DragPiece>();
    // A child of the extinguisher, so the foam travels with it. It is built visible, and
    // FirePanel::OnInit hides it.
    const Node foam = extinguisher.Image("Foam", "tasks/fire/foam_0", {.at = {-84, -4}});
    foam.Add<Animator>(AnimationClip::Loop("tasks/fire/foam", 14));
    foam.Add<AudioSource>("task/spray", kInBackground);
    task->smoke = foam;
    // The last hearth is the rightmost in each list below, and so the nearest to the extinguisher.
    // For the cafeteria the cue runs from (284, -100) to (80, 80), a little way up the flame.
    BuildDragCue(machine, {kExtinguisher, hearths.back() + Vec2{0, 50}});
}

// T must derive from FirePanel: BuildPanel needs the exact type, BuildBlaze only the base.
template <class T>
void BuildFire(Node parent, MissionType type, std::string picture, const Hearths& hearths) {
    const auto [task, machine] = BuildPanel<T>(parent, type, {std::move(picture), "把灭火器拖到每一处火苗上"});
    BuildBlaze(task, machine, hearths);
}

} // namespace

void BuildFixFireCafeteria(Node parent, MissionType type) {
    BuildFire<Task_FixFireCafeteria>(parent, type, "tasks/fire/kitchen", {{{-250, 20}, {-160, -160}, {80, 30}}});
}

void BuildFixFireCommunications(Node parent, MissionType type) {
    BuildFire<Task_FixFireCommunications>(parent, type, "tasks/fire/radio", {{{-260, 60}, {-90, -130}, {100, 0}}});
}

void BuildFixFireEngine(Node parent, MissionType type) {
    BuildFire<Task_FixFireEngine>(parent, type, "tasks/fire/engine", {{{-270, -100}, {-90, 60}, {100, -120}}});
}

void BuildFixFireElectrical(Node parent, MissionType type) {
    BuildFire<Task_FixFireElectrical>(parent, type, "tasks/fire/cabinets", {{{-256, 40}, {-80, -140}, {96, 30}}});
}

void BuildFixLights(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_FixLights>(parent, type, {"tasks/fuses/board", "反复拨动每个开关，直到它的灯泡亮起"});
    // Copied out of the panel so that the switch callbacks can capture it by value.
    const auto task = panel.task;
    const Node machine = panel.machine;

    for (int id = 0; id < 5; ++id) {
        // Centres the row: ids 0 to 4 stand at x -264, -132, 0, 132 and 264.
        const float x = 132 * static_cast<float>(id - 2);
        task->lightLEDs.push_back(machine.Image(fmt::format("Lamp{}", id), "tasks/fuses/bulb_dark", {.at = {x, 116}}));
        task->charges.push_back(
            machine.Bar(fmt::format("Charge{}", id), {.at = {x, 10}, .size = {104, 28}}, Palette::Sun));
        const auto toggle = machine.Image(fmt::format("Switch{}", id), "tasks/fuses/switch_0", {.at = {x, -94}});
        toggle.Pointer()->onDown.Add(task, [=] { task->OnPointerSwitch(id); });
        task->ImgONOFFs.push_back(toggle);
    }
}

void BuildFixResetEnginePower(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Task_FixResetEnginePower>(parent, type, {"tasks/power/turbine", "按住拉杆，切断引擎电源"});

    const Node sparks = machine.Image("Sparks", "tasks/power/sparks_0", {.at = {-150, 6}});
    sparks.Add<Animator>(AnimationClip::Loop("tasks/power/sparks", 10));
    sparks.Add<AudioSource>("task/motor", kInBackground);
    task->sparks = sparks;
    task->EngineDesc = machine.Label("Status", {.at = {204, 146}, .size = {230, 56}}, {.size = 36});

    task->lever = BuildHoldLever(machine, "Lever", {204, -52});
    task->lever->locked.Add(task, &Task_FixResetEnginePower::OnLeverLocked);
    // Presses are heard on the lever's own object, beside its locked event, so the task learns of
    // a release as well as of a finished pull.
    const auto pointer = Node(task->lever->Object()).Pointer();
    pointer->onDown.Add(task, &Task_FixResetEnginePower::OnPointerDown);
    pointer->onUp.Add(task, &Task_FixResetEnginePower::OnPointerUp);
    BuildHoldCue(machine, {204, 14});
}
