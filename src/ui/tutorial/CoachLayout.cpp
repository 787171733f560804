#include "engine/tween/Tween.h"
#include "ui/hud/HudLayout.h"
#include "ui/kit/Node.h"
#include "ui/tutorial/OpenTeach.h"
#include "ui/tutorial/TeachController.h"
#include "ui/tutorial/TutorialPages.h"

using namespace engine;

namespace {

/// Its fingertip goes to and fro between `from` and `to`.
void BuildHand(Node parent, Vec2 from, Vec2 to, float seconds) {
    const Node hand = parent.Image("Hand", "hud/actions/hand", {.at = from, .pivot = Vec2{0.41f, 0.95f}});
    Tween::MoveLocal(hand, to, seconds).Ease(Ease::InOutSine).PingPong();
}

Node BuildWalkHint(Node parent) {
    const Node hint = parent.Image("WalkHint", "kit/rounded", {Anchor::Bottom, {0, 18}, {400, 170}},
                                   {.color = Palette::Ink.WithAlpha(0.72f)});
    BuildWalkKeys(hint, {Anchor::TopLeft, {30, -14}});
    const Node stick = hint.Image("Stick", "kit/joystick_base", {.at = {100, 20}, .size = {104, 104}});
    BuildHand(stick, {-30, 14}, {30, 14}, 0.7f);
    hint.Label("Text", {Anchor::Bottom, {0, 10}, {376, 34}},
               {.text = "按 WASD、方向键或拖动鼠标来走动", .size = 20, .color = Color::White});
    return hint;
}

} // namespace

Ref<TeachController> BuildCoach(Node parent, Ref<InputContent> actions) {
    const Node root = parent.Group("Coach");
    const auto coach = root.Add<TeachController>();
    coach->inputContent = std::move(actions);
    coach->_text = root.Label("Hint", {.at = {0, -100}, .size = {620, 52}}, {.size = 34, .outlined = true});
    coach->huadong = BuildWalkHint(root).Hidden();

    coach->point_1 = root.Group("AtKill", HudPlaces::ActionButton(HudPlaces::kKill));
    coach->point_2 = root.Group("AtSabotage", HudPlaces::ActionButton(HudPlaces::kUse));
    const Node tap = root.Group("Tap", HudPlaces::ActionButton(HudPlaces::kUse)).Hidden();
    const Node ripple = tap.Image("Ripple", "kit/ring", {.size = {116, 116}}, {.color = Palette::Sun});
    Tween::Scale(ripple, 1.15f, 0.4f).Ease(Ease::InOutSine).PingPong();
    BuildHand(tap, {26, 4}, {38, -8}, 0.4f);
    coach->dianji = tap;
    return coach;
}

Ref<OpenTeach> BuildCoachSwitch(Node row) {
    const auto toggle = row.Add<OpenTeach>();
    const auto button = row.Button("BtnCoach", {Anchor::Right, {}, {120, 52}}, {.textSize = 22});
    button.OnClick(toggle, &OpenTeach::OnClick);
    toggle->_text = button.Part<Label>("Text");
    toggle->face = button.Object().Get<Image>();
    return toggle;
}
