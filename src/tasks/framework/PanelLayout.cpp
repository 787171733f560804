#include "tasks/framework/PanelLayout.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/MissionItem.h"
#include "tasks/framework/UIMission.h"
#include "tasks/pieces/GestureCue.h"

using namespace engine;

namespace {

constexpr float kRestHeight = 30; ///< Leaves room for the hint.
constexpr Vec2 kLineSize{306, 24};

AnimationClip Slide(float seconds, float (*depth)(float progress)) {
    const auto pose = [depth](SceneObject& machine, float progress) {
        machine.SetLocalPosition({0, kRestHeight - kPanelSlideDistance * depth(progress)});
    };
    return {.seconds = seconds, .pose = pose};
}

AnimatorController SlideInAndOut() {
    return {.states = {{"ToUp", Slide(0.25f, [](float t) { return (1 - t) * (1 - t) * (1 - t); })},
                       {"ToDown", Slide(0.45f, [](float t) { return t * t * (2.2f * t - 1.2f); })}}};
}

void BuildCue(Node machine, std::vector<Vec2> path, float pressSeconds) {
    const auto cue = machine.Group("Cue", {}).Add<GestureCue>();
    const Node node = cue->Object();
    cue->ripple = node.Image("Ripple", "kit/ring", {.size = {64, 64}});
    cue->hand = node.Image("Hand", "tasks/common/hand", {.pivot = Vec2{0.3f, 0.94f}});
    cue->path = std::move(path);
    cue->pressSeconds = pressSeconds;
}

} // namespace

Ref<UIMission> BuildMissionScreen(Node parent) {
    return parent.Group("Mission").Hidden().Add<UIMission>();
}

Ref<MissionItem> BuildMissionItem(Node parent, bool emergency) {
    const Node line = parent.Group(emergency ? "EmergencyItem" : "MissionItem", {.size = kLineSize});
    const auto item = line.Add<MissionItem>();
    if (emergency) line.Image("Icon", "icons/warning", {.anchor = Anchor::Left, .size = {22, 22}});
    item->txt = line.Label("Text", Place::Filling({.left = emergency ? 26.0f : 0}),
                           {.size = 16, .align = Align::Left, .outlined = true});
    return item;
}

Node BuildSlidingMachine(Node screen, const PanelLook& look) {
    const Node machine = screen.Image("Machine", look.picture, {.at = {0, kRestHeight}}, {.catchesPointer = true});
    machine.Add<Animator>(SlideInAndOut());
    machine.Add<AudioSource>("task/success");

    const Node hint = machine.Image("Hint", "kit/inset_dark", {Anchor::Bottom, {0, -56}, {720, 46}});
    hint.Label("Text", Place::Filling({20, 4, 20, 2}), {.text = look.hint, .size = 22, .color = Palette::Cream});
    return machine;
}

Node BuildMachine(Ref<BaseMission> panel, const PanelLook& look) {
    const Node machine = BuildSlidingMachine(panel->Object(), look);
    machine.CloseButton("BtnClose").OnClick(panel, &BaseMission::UIResponse_Close);
    panel->verdict = BuildVerdict(machine, "Verdict");
    return machine;
}

Ref<Image> BuildVerdict(Node machine, std::string name) {
    // The close button has the other corner.
    const Place corner{.anchor = Anchor::TopLeft, .at = {16, -16}, .pivot = Vec2{0.5f}};
    return machine.Image(std::move(name), "tasks/common/solved", corner).Hidden();
}

void BuildTapCue(Node machine, Vec2 at) {
    BuildCue(machine, {at}, 0.15f);
}

void BuildHoldCue(Node machine, Vec2 at) {
    BuildCue(machine, {at}, 1.2f);
}

void BuildDragCue(Node machine, std::vector<Vec2> path) {
    const float seconds = 0.4f + 0.4f * static_cast<float>(path.size());
    BuildCue(machine, std::move(path), seconds);
}
