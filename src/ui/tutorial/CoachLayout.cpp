/*
 * Builds what the coach shows in a match, and its switch for the options screen. The text line,
 * the walk hint and the tapping hand all start hidden, and TeachController shows them through the
 * fields filled here. Two empty groups only mark places for the hand to move to.
 */
#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "engine/tween/Tween.h"
#include "ui/hud/HudLayout.h"
#include "ui/tutorial/OpenTeach.h"
#include "ui/tutorial/TeachController.h"
#include "ui/tutorial/TutorialPages.h"

using namespace engine;

namespace {

/// Its fingertip goes to and fro between `from` and `to`.
void BuildHand(Node parent, Vec2 from, Vec2 to, float seconds) {
    // The pivot lies at the fingertip, 41% across and 95% up the picture, so `from` and `to` are
    // places of the fingertip.
    const Node hand = parent.Image("Hand", "hud/actions/hand", {.at = from, .pivot = Vec2{0.41f, 0.95f}});
    Tween::MoveLocal(hand, to, seconds).Ease(Ease::InOutSine).PingPong();
}

/// All that the coach says takes turns in one place, between the room's name and the buttons. It keeps left of the
/// middle, where a duck's skill button stands beside the kill button.
Node BuildPlate(Node parent, std::string name, float height) {
    // The pivot is the middle, so plates of height 64 and 96 share one centre, 64 above the bottom
    // edge.
    const Place place{Anchor::Bottom, {-56, 64}, {430, height}, {}, Vec2{0.5f}};
    const Node plate = parent.Image(std::move(name), "kit/rounded", place, {.color = Palette::Plate});
    plate.Add<PopIn>();
    return plate.Hidden();
}

Node BuildWalkHint(Node parent) {
    const Node hint = BuildPlate(parent, "WalkHint", 96);
    // At 0.72 the keys shrink from 150×100 to 108×72. They end at 14 + 108 = 122, short of the
    // text, which begins at 132.
    BuildWalkKeys(hint, {Anchor::Left, {14, 0}}).Object().SetLocalScale(0.72f);
    const Node stick = hint.Group("Stick", {Anchor::Right, {-52, 4}, {0, 0}});
    stick.Image("Base", "kit/joystick_base", {.size = {104, 104}});
    BuildHand(stick, {-30, 14}, {30, 14}, 0.7f);
    // Scaling the group shrinks the base, the hand and the hand's path together.
    stick.Object().SetLocalScale(0.66f);
    hint.Label("Text", Place::Filling({132, 8, 100, 8}),
               {.text = "按 WASD、方向键或拖动鼠标来走动", .size = 20, .color = Color::White, .wrap = true});
    return hint;
}

} // namespace

Ref<TeachController> BuildCoach(Node parent, Ref<InputContent> actions) {
    const Node root = parent.Group("Coach");
    const auto coach = root.Add<TeachController>();
    coach->inputContent = std::move(actions);
    // TeachController::Say shows and hides this label's parent, so the label must stay a direct
    // child of its plate.
    coach->_text = BuildPlate(root, "Line", 64).Label("Hint", Place::Filling({16, 0, 16, 0}), {.size = 28});
    coach->huadong = BuildWalkHint(root);

    coach->point_1 = root.Group("AtKill", HudPlaces::ActionButton(HudPlaces::kKill));
    coach->point_2 = root.Group("AtSabotage", HudPlaces::ActionButton(HudPlaces::kUse));
    const Node tap = root.Group("Tap", HudPlaces::ActionButton(HudPlaces::kUse)).Hidden();
    const Node ripple = tap.Image("Ripple", "kit/ring", {.size = {116, 116}}, {.color = Palette::Sun});
    Tween::Scale(ripple, 1.15f, 0.4f).Ease(Ease::InOutSine).PingPong();
    // The same 0.4 seconds and easing as the ripple, so finger and ring move in step.
    BuildHand(tap, {26, 4}, {38, -8}, 0.4f);
    coach->dianji = tap;
    return coach;
}

Ref<OpenTeach> BuildCoachSwitch(Node row) {
    const auto toggle = row.Add<OpenTeach>();
    const auto button = row.Button("BtnCoach", {Anchor::Right, {}, {120, 52}}, {.textSize = 22});
    button.OnClick(toggle, &OpenTeach::OnClick);
    // The button gets no text above, because ShowState writes it once the component starts.
    toggle->_text = button.Part<Label>("Text");
    toggle->face = button.Object().Get<Image>();
    return toggle;
}
