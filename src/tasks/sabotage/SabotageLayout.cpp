#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/sabotage/ScreenEffect.h"
#include "tasks/sabotage/Task_SabotageWatch.h"

using namespace engine;

Ref<ScreenEffect> BuildScreenEffect(Node parent) {
    const Node root = parent.Group("ScreenEffect");
    const auto effect = root.Add<ScreenEffect>();
    const Node flicker = root.Image("Redflicker", "tasks/alarm", Place::Filling()).Hidden();
    const auto throb = [](SceneObject& object, float progress) {
        object.Get<Image>()->SetAlpha(0.55f - 0.45f * std::cos(Radians(360 * progress)));
    };
    flicker.Add<Animator>(AnimationClip{.seconds = 1.2f, .loop = true, .pose = throb});
    flicker.Add<AudioSource>("match/alarm", AudioOptions{.loop = true, .playOnEnable = true, .volume = 0.5f});
    effect->redflickerContent = flicker;
    return effect;
}

void BuildSabotageWatch(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_SabotageWatch>(parent, type, {"tasks/watch/box", "输入便条上的四位密码，解锁一种破坏"});
    const auto& [task, machine] = panel;
    task->lightObj = machine.Image("Lamp", "tasks/watch/lamp", {.at = {-250, 150}}).Hidden();
    task->showNumTxt =
        machine.Label("Entry", {.at = {150, 164}, .size = {240, 60}}, {.size = 46, .color = Palette::Leaf});
    task->targetNumTxt = machine.Label("Code", {.at = {-170, -84}, .size = {190, 80}}, {.size = 58});
    task->targetNumTxt->Object().SetLocalAngle(5);

    for (int digit = 0; digit <= 9; ++digit) {
        const int cell = digit == 0 ? 10 : digit - 1;
        const Vec2 at = Vec2{54, 72} + Vec2{96, -80} * Vec2(cell % 3, cell / 3);
        const auto key = machine.PictureButton(fmt::format("Key{}", digit), "tasks/watch/key", {.at = at});
        key.Label("Text", Place::Filling({.bottom = 10}), {.size = 36})->SetText(std::to_string(digit));
        key.OnClick(task, [task = panel.task, digit] { task->OnClickNum(digit); });
    }
}
