/*
 * Builds the reward panel and the pet trial window out of kit nodes, and hands the parts that
 * change later to the component on each screen. Both windows present their prize through the same
 * showcase.
 */
#include "lobby/activity/ActivityLayout.h"

#include "core/kit/Motions.h"
#include "lobby/activity/PetTrial.h"
#include "lobby/activity/ReceivePanel.h"

Widget<Image> BuildPrizeShowcase(Node parent, std::string_view sprite, const Place& place) {
    const Node showcase = parent.Group("Showcase", place);
    // Sizes follow the place: at 190 the rays span 237.5 and the prize 117.8. The rays come first,
    // so they lie behind the prize.
    showcase.Image("Rays", "kit/rays", {.size = place.size * 1.25f}, {.color = Palette::Amber}).Add<Spin>();
    const auto prize = showcase.Image("Prize", sprite, {.size = place.size * 0.62f}, {.keepAspect = true});
    prize.Add<PopIn>();
    // The caller keeps the prize image so that its sprite can be changed later.
    return prize;
}

Ref<ReceivePanel> BuildReceivePanel(Node parent) {
    const Node screen = parent.Screen("ReceivePanel");
    const auto panel = screen.Add<ReceivePanel>();
    panel->uiType = UiType::Popup;
    // Fills the screen and is made before the dialog, so the dialog lies in front of it. It runs
    // the same handler as the collect button.
    const auto outside = screen.PictureButton("close_screen", {}, Place::Filling());
    outside.OnClick(panel, &ReceivePanel::OnClick);

    const Node dialog = screen.Dialog({.size = {460, 420}, .title = "获得奖励"});
    dialog.Add<PopIn>();
    panel->prize = BuildPrizeShowcase(dialog, {}, {Anchor::Top, {0, -52}, {190, 190}});
    panel->number = dialog.Label("Number", {Anchor::Top, {0, -228}, {380, 52}}, {.size = 36});
    panel->explain =
        dialog.Label("Explain", {Anchor::Top, {0, -280}, {400, 30}}, {.size = 18, .color = Palette::Faded});
    const auto collect = dialog.Button("close_Btn", {Anchor::Bottom, {0, 34}, {220, 64}}, {});
    // The button's own label goes to the panel, which can then change the caption.
    panel->buttonTxt = collect.OnClick(panel, &ReceivePanel::OnClick).Part<Label>("Text");
    return panel;
}

Ref<PetTrial> BuildPetTrial(Node parent) {
    const Node screen = parent.Screen("PetTry");
    const auto trial = screen.Add<PetTrial>();
    // Both dialogs share this look and the places below, so swapping them changes the contents and
    // not the layout.
    const DialogLook look{.size = {500, 440}, .title = "宠物试用"};
    const Place showcase{Anchor::Top, {0, -50}, {200, 200}};
    const Place answer{Anchor::Bottom, {0, 34}, {280, 68}};

    const Node offer = screen.Dialog(look);
    offer.Add<PopIn>();
    trial->offer = offer;
    trial->petTryImg = BuildPrizeShowcase(offer, {}, showcase);
    trial->petNameTxt = offer.Label("Name", {Anchor::Top, {0, -240}, {420, 44}}, {.size = 30});
    offer.Label("Hint", {Anchor::Top, {0, -286}, {440, 36}},
                {.text = "看一段视频，带它玩一局", .size = 21, .color = Palette::Faded});
    offer.Button("ADPetBtn", answer, {.text = "免费试用", .tone = Tone::Amber, .icon = "icons/video"})
        .OnClick(trial, &PetTrial::OnClickTry);
    offer.CloseButton();

    // Starts hidden, since the offer comes first.
    const Node lent = screen.Dialog(look).Hidden();
    lent.Object().SetName("GetTrailPet");
    trial->getTrailPet = lent;
    trial->lentPetImg = BuildPrizeShowcase(lent, {}, showcase);
    lent.Label("Hint", {Anchor::Top, {0, -256}, {420, 66}}, {.text = "下一局它会跟着你！", .size = 26, .wrap = true});
    lent.Button("Close", answer, {.text = "确定"});
    return trial;
}
