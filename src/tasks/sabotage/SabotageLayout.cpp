/*
 * Builds the alarm overlay, the watch panel with its keypad, and the console from which sabotage
 * is launched. Keys and console buttons call back with their number. The console's icons and texts
 * are left blank here: SabotageWatch_Use fills them in when it is enabled, using the lists
 * collected here in id order.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/sabotage/SabotageWatch_Use.h"
#include "tasks/sabotage/ScreenEffect.h"
#include "tasks/sabotage/Task_SabotageWatch.h"

using namespace engine;

Ref<ScreenEffect> BuildScreenEffect(Node parent) {
    const Node root = parent.Group("ScreenEffect");
    const auto effect = root.Add<ScreenEffect>();
    const Node flicker = root.Image("Redflicker", "tasks/alarm", Place::Filling()).Hidden();
    const auto throb = [](SceneObject& object, float progress) {
        // Alpha swings between 0.1 and 1: progress 0 gives 0.55 - 0.45, and progress 0.5 gives
        // 0.55 + 0.45. Start and end agree, so the loop has no visible jump.
        object.Get<Image>()->SetAlpha(0.55f - 0.45f * std::cos(Radians(360 * progress)));
    };
    flicker.Add<Animator>(AnimationClip{.seconds = 1.2f, .loop = true, .pose = throb});
    // Sits on the hidden flicker object, so that showing the red light also starts the siren.
    effect->siren =
        flicker.Add<AudioSource>("match/alarm", AudioOptions{.loop = true, .playOnEnable = true, .volume = 0.5f});
    effect->redflickerContent = flicker;
    return effect;
}

void BuildSabotageWatch(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Task_SabotageWatch>(parent, type, {"tasks/watch/box", "输入便条上的四位密码，解锁一种破坏"});
    task->lightObj = machine.Image("Lamp", "tasks/watch/lamp", {.at = {-250, 150}}).Hidden();
    task->showNumTxt =
        machine.Label("Entry", {.at = {150, 164}, .size = {240, 60}}, {.size = 46, .color = Palette::Leaf});
    task->targetNumTxt = machine.Label("Code", {.at = {-170, -84}, .size = {190, 80}}, {.size = 58});
    task->targetNumTxt->Object().SetLocalAngle(5);

    // The init-capture gives the lambda a variable of its own, since C++17 does not allow a
    // structured binding to be captured directly.
    Keypad{{54, 72}}.Build(machine, "tasks/watch/key", task, [task = task](int digit) { task->OnClickNum(digit); });
}

Ref<SabotageWatch_Use> BuildSabotageConsole(Node parent) {
    const Node screen = parent.Screen("SabotageTask_Use");
    const auto console = screen.Add<SabotageWatch_Use>();
    const Node machine = BuildSlidingMachine(screen, {"tasks/console/watch", "完成破坏任务来解锁按钮，再点击发动"});
    // The Animator and the AudioSource have to be on the machine already, as they are only looked
    // up here.
    console->uiAnim = machine.Object().Get<Animator>();
    console->audioSrc = machine.Object().Get<AudioSource>();
    const Node close = machine.CloseButton("BtnClose").OnClick(console, &SabotageWatch_Use::UIResponse_Close);
    close.Object().SetLocalPosition(close.Object().LocalPosition() - Vec2{84, 10}); // On the corner of the case.

    for (int id = 0; id < SabotageWatch_Use::kButtons; ++id) {
        // Two columns, filled row by row: ids 0 to 3 stand at (-118, 92), (118, 92), (-118, -84)
        // and (118, -84).
        const Vec2 at(-118 + 236 * (id % 2), 92 - 176 * (id / 2));
        const auto button = machine.PictureButton(fmt::format("BtnSabotage{}", id), "tasks/console/button", {.at = at});
        button.OnClick(console, [=] { console->OnClickBtn(id); });
        // Has no picture yet; OnEnable chooses between the sabotage's icon and the lock.
        console->icons.push_back(button.Image("Icon", {}, {.at = {-40, 24}, .size = {84, 84}}));
        console->clocks.push_back(button.Image("Clock", "icons/clock", {.at = {60, 42}, .size = {32, 32}}));
        console->showTimeTxt.push_back(button.Label("Time", {.at = {60, 8}, .size = {60, 34}}, {.outlined = true}));
        console->showDescTxt.push_back(
            button.Label("Text", {.at = {0, -42}, .size = {190, 40}}, {.size = 28, .outlined = true}));
    }
    return console;
}
