/*
 * Builds the fixed parts of a task panel: the machine with its slide, hint, close button and
 * verdict, and the hand that shows the first move. `BuildMachine` adds the panel's own parts to
 * what `BuildSlidingMachine` makes. A machine in the touch space is scaled by `kTouchUnit`, so
 * whatever should keep its ordinary size on it is divided by `UnitOf`. Parts must be attached
 * below the machine before that unit can be measured.
 */
#include "tasks/framework/PanelLayout.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "tasks/framework/MissionItem.h"
#include "tasks/framework/UIMission.h"
#include "tasks/pieces/GestureCue.h"

using namespace engine;

namespace {

constexpr float kRestHeight = 30; ///< Of the picture's middle, above the screen's; it leaves room for the hint.
constexpr Vec2 kLineSize{306, 24};

// `depth` gives the distance below the resting place as a share of `kPanelSlideDistance`: 0 is at
// rest, 1 is fully out of sight.
AnimationClip Slide(const Vec2& rest, float seconds, float (*depth)(float progress)) {
    const auto pose = [=](SceneObject& machine, float progress) {
        machine.SetLocalPosition(rest - Vec2{0, kPanelSlideDistance * depth(progress)});
    };
    return {.seconds = seconds, .pose = pose};
}

AnimatorController SlideInAndOut(const Vec2& rest) {
    // Fast at first, then slowing: halfway through, the depth is 0.125, or 95 units below rest.
    return {.states = {{"ToUp", Slide(rest, 0.25f, [](float t) { return (1 - t) * (1 - t) * (1 - t); })},
                       {"ToDown", Slide(rest, 0.45f, [](float t) { return t * t * (2.2f * t - 1.2f); })}}};
}

/// A part of the kit keeps its own layout and shows at the size that it has on an ordinary machine.
void KeepLayoutSize(const Node& part) {
    // Taken from the parent, so the part's own scale doesn't count. With a unit of 0.5, an offset
    // of -56 becomes -112 and the scale 2, which the machine halves again. Call it once for each
    // part, since a second call would divide the offset again.
    const float unit = UnitOf(part.Object().Parent());
    part.Frame()->SetAnchoredPosition(part.Frame()->AnchoredPosition() / unit);
    part.Object().SetLocalScale(1 / unit);
}

/// `path` is in the machine's units, from the middle of its picture.
void BuildCue(Node machine, std::vector<Vec2> path, float pressSeconds) {
    const auto cue = machine.Group("Cue", {}).Add<GestureCue>();
    const Node node = cue->Object();
    cue->ripple = node.Image("Ripple", "kit/ring", {.size = {64, 64}});
    cue->hand = node.Image("Hand", "tasks/common/hand", {.pivot = Vec2{0.3f, 0.94f}});
    KeepLayoutSize(node);
    // Local positions count from the pivot, which in the touch space is not the picture's middle,
    // so the points are shifted by the difference.
    const Vec2 middle = machine.Frame()->LocalBounds().Centre();
    for (Vec2& point : path) point += middle;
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

float UnitOf(const Node& node) {
    float unit = 1;
    // Multiplies the scales from `node` upwards and stops before the panel or canvas, whose own
    // scale is left out. Only x is read, so scales are taken to be the same both ways.
    for (Ref<SceneObject> object = node; object && !object->Get<BaseMission>() && !object->Get<Canvas>();
         object = object->Parent())
        unit *= object->LocalScale().x;
    return unit;
}

Widget<Image> BuildPart(const Node& machine, std::string name, std::string_view sprite, Place place,
                        const ImageLook& look) {
    // Only an empty size is filled in from the picture; a given one stays in the machine's units.
    // At a unit of 0.5, a picture 100 wide gets a rectangle of 200 and shows at 100.
    if (const SpritePtr picture = Resources::LoadSprite(sprite); picture && place.size == Vec2{})
        place.size = picture->size / UnitOf(machine);
    return machine.Image(std::move(name), sprite, place, look);
}

Node BuildSlidingMachine(Node screen, const PanelLook& look) {
    Place place{.at = {0, kRestHeight}};
    if (look.inTouchSpace) {
        // The pivot is the machine's origin, which lies below the picture's middle.
        place.at = -BaseMission::kTouchMiddle * kTouchUnit;
        if (const SpritePtr picture = Resources::LoadSprite(look.picture)) {
            place.size = picture->size / kTouchUnit;
            // Puts the picture's middle at `kRestHeight` although the origin lies at `place.at`.
            // Were `kTouchUnit` 0.75, the origin would be at -37.5, 67.5 layout units or 90 touch
            // units below the middle; for a picture 480 high, which is 640 touch units, the pivot
            // is 0.5 - 90 / 640, about 0.36.
            place.pivot = Vec2{0.5f, 0.5f - (kRestHeight - place.at.y) / kTouchUnit / place.size.y};
        }
    }
    const Node machine = screen.Image("Machine", look.picture, place, {.catchesPointer = true});
    machine.Object().SetLocalScale(look.inTouchSpace ? kTouchUnit : 1);
    const Vec2 rest = place.at;
    machine.Add<Animator>(SlideInAndOut(rest));
    machine.Add<AudioSource>("task/success");

    const Node hint = machine.Image("Hint", "kit/inset_dark", {Anchor::Bottom, {0, -56}, {720, 46}});
    hint.Label("Text", Place::Filling({20, 4, 20, 2}), {.text = look.hint, .size = 22, .color = Palette::Cream});
    KeepLayoutSize(hint);
    return machine;
}

Node BuildMachine(Ref<BaseMission> panel, const PanelLook& look) {
    const Node machine = BuildSlidingMachine(panel->Object(), look);
    // The button is scaled after it is attached, because its unit comes from the machine above it.
    KeepLayoutSize(machine.CloseButton("BtnClose").OnClick(panel, &BaseMission::UIResponse_Close));
    panel->verdict = BuildVerdict(machine, "Verdict");
    return machine;
}

Ref<Image> BuildVerdict(Node machine, std::string name) {
    // The close button has the other corner. It pops in, so it takes its size from its rectangle.
    const float unit = UnitOf(machine);
    // The pivot is the tick's own middle, so it grows around that point, 16 layout units in from
    // both edges.
    const Place corner{.anchor = Anchor::TopLeft, .at = Vec2{16, -16} / unit, .pivot = Vec2{0.5f}};
    return BuildPart(machine, std::move(name), "tasks/common/solved", corner).Hidden();
}

void BuildTapCue(Node machine, Vec2 at) {
    BuildCue(machine, {at}, 0.15f);
}

void BuildHoldCue(Node machine, Vec2 at) {
    BuildCue(machine, {at}, 1.2f);
}

void BuildDragCue(Node machine, std::vector<Vec2> path) {
    // Longer paths get more time: 1.2 seconds for two points, 1.6 for three. The size is read
    // before the path is moved away.
    const float seconds = 0.4f + 0.4f * static_cast<float>(path.size());
    BuildCue(machine, std::move(path), seconds);
}
