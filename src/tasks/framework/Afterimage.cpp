/*
 * Leaves a motionless copy of a panel's machine behind when the panel itself vanishes. It walks
 * the visible widget tree, copies the look of each node into fresh objects, adds a tick, then
 * slides the copy down and destroys it. The copy shares no objects with the source, so the panel
 * can be hidden or restarted meanwhile.
 */
#include "tasks/framework/Afterimage.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Effects.h"
#include "tasks/planet/repair/RadioWaveBehaviour.h"

using namespace engine;

namespace {

constexpr float kStillSeconds = 0.6f;
// The slide and the removal both use this, so the copy is destroyed just as it arrives.
constexpr float kLeaveSeconds = 0.3f;
/// What would invite another move, or hang in mid-air.
constexpr std::string_view kLeftOut[] = {"Hint", "BtnClose", "Cue", "Speck"};

// Copies appearance field by field; a new visual property of Image has to be added here, or stills
// will look different from their panel.
void CopyImage(const Image& from, Image& to) {
    to.SetSprite(from.GetSprite());
    to.SetColor(from.GetColor());
    to.SetFill(from.Fill());
    to.fillFrom = from.fillFrom;
    to.material = from.material;
    to.keepsAspect = from.keepsAspect;
    to.solid = from.solid;
}

void CopyLabel(const Label& from, Label& to) {
    to.style = from.style;
    to.SetText(from.Text());
    to.SetColor(from.GetColor());
}

/// Only the look: nothing in the copy moves, sounds or hears the pointer.
Node BuildStill(Node parent, const SceneObject& from) {
    const auto frame = from.Get<UiRect>();
    // Size and pivot have to match before the transform is copied, since the pivot decides where
    // the local position, angle and scale apply.
    const Node still = parent.Group("Still", {.size = frame->Size(), .pivot = frame->Pivot()});
    still.Frame()->masksChildren = frame->masksChildren;
    still.Object().SetLocalPosition(from.LocalPosition());
    still.Object().SetLocalAngle(from.LocalAngle());
    still.Object().SetLocalScale(from.LocalScale());
    if (const auto image = from.Get<Image>()) CopyImage(*image, *still.Add<Image>());
    if (const auto label = from.Get<Label>()) CopyLabel(*label, *still.Add<Label>());
    // A wave isn't an image or label, so it gets its own component, settled from the source's
    // state.
    if (const auto wave = from.Get<RadioWaveBehaviour>()) still.Add<RadioWaveBehaviour>()->Settle(*wave);

    for (const auto& child : from.Children()) {
        // A skipped child takes its whole subtree with it. The UiRect test also guards the
        // recursion, which reads the frame without checking it.
        if (child->IsActive() && child->Get<UiRect>() && std::ranges::count(kLeftOut, child->Name()) == 0)
            BuildStill(still, *child);
    }
    return still;
}

} // namespace

void BuildAfterimage(Node parent, const SceneObject& machine) {
    const Node root = parent.Group("Afterimage");
    // Index 0 puts the copy behind its siblings, so a panel opened next isn't covered by it.
    root.Object().SetSiblingIndex(0);
    Effects::PopIn(BuildVerdict(BuildStill(root, machine), "Tick")->Object());

    Tween::Sequence(root.Frame())
        .Wait(kStillSeconds)
        .Then(Tween::MoveLocalY(root, -kPanelSlideDistance, kLeaveSeconds).Ease(Ease::InQuad));
    // Timed from now, not from the end of the tween: 0.6 seconds still plus 0.3 of sliding removes
    // it after 0.9.
    root.Object().Destroy(kStillSeconds + kLeaveSeconds);
}
