/*
 * Builds the reward pop-up and the picture with turning rays that it shows. The builder only lays
 * out the parts and hands them to the panel, which fills in the texts and the prize each time it
 * opens.
 */
#include "ui/activity/ActivityLayout.h"

#include "core/kit/Motions.h"
#include "ui/activity/ReceivePanel.h"

Widget<Image> BuildPrizeShowcase(Node parent, std::string_view sprite, const Place& place) {
    const Node showcase = parent.Group("Showcase", place);
    // The rays reach past the given square and the prize stays well inside it: a place of 190
    // gives rays of 237.5 and a prize of 117.8.
    showcase.Image("Rays", "kit/rays", {.size = place.size * 1.25f}, {.color = Palette::Amber}).Add<Spin>();
    const auto prize = showcase.Image("Prize", sprite, {.size = place.size * 0.62f}, {.keepAspect = true});
    prize.Add<PopIn>();
    return prize;
}

Ref<ReceivePanel> BuildReceivePanel(Node parent) {
    const Node screen = parent.Screen("ReceivePanel");
    const auto panel = screen.Add<ReceivePanel>();
    panel->uiType = UiType::Popup;
    // Covers the whole screen and shares its handler with the dialog's button, so a tap outside
    // also moves on to the next reward.
    const auto outside = screen.PictureButton("close_screen", {}, Place::Filling());
    outside.OnClick(panel, &ReceivePanel::OnClick);

    const Node dialog = screen.Dialog({.size = {460, 420}, .title = "获得奖励"});
    dialog.Add<PopIn>();
    panel->prize = BuildPrizeShowcase(dialog, {}, {Anchor::Top, {0, -52}, {190, 190}});
    panel->number = dialog.Label("Number", {Anchor::Top, {0, -228}, {380, 52}}, {.size = 36});
    panel->explain =
        dialog.Label("Explain", {Anchor::Top, {0, -280}, {400, 30}}, {.size = 18, .color = Palette::Faded});
    // Built without a caption, since ReceivePanel::Show writes one to suit the kind of reward.
    const auto collect = dialog.Button("close_Btn", {Anchor::Bottom, {0, 34}, {220, 64}}, {});
    panel->buttonTxt = collect.OnClick(panel, &ReceivePanel::OnClick).Part<Label>("Text");
    return panel;
}
