/*
 * Builds the suit screen and, separately, a single card for its list. BuildSuitScreen leaves the
 * list empty; UISuit::Awake instantiates BuildSuitItem once for each suit and then gives the card
 * its data. Both builders store the nodes they make in the component's fields, and UISuit reads
 * scrollRect and hand as soon as it awakes.
 */
#include "core/kit/Motions.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/suits/SuitItem.h"
#include "lobby/suits/UISuit.h"

namespace {

// Four cards with three gaps of 12 take 4 * 228 + 3 * 12 = 948 of the list's 1020 - 34 - 34 = 952
// units, which is where kSuitsInView in UISuit.cpp gets its four. A change to the width, the
// spacing or the insets must be matched there.
constexpr Vec2 kCardSize{228, 404};

/// Looks like a button, but the whole card is the button.
Node BuildCue(Node card, std::string name, std::string_view plate, std::string_view icon, std::string text) {
    const Node cue = card.Image(std::move(name), plate, {Anchor::Bottom, {0, 18}, {192, 54}});
    cue.Image("Icon", icon, {Anchor::Left, {12, 2}, {34, 34}});
    cue.Label("Text", Place::Filling({48, 0, 12, 5}), {.text = std::move(text), .size = 22, .outlined = true});
    return cue;
}

} // namespace

Ref<SuitItem> BuildSuitItem(Node list) {
    const auto card = list.PictureButton("Card", "kit/cell", {.size = kCardSize});
    const auto item = card.Add<SuitItem>();
    card.OnClick(item, &SuitItem::OnClick);
    item->selectImg = card.Image("Selected", "kit/cell_selected", Place::Filling());

    const auto niche = card.Image("Niche", "shop/fittings/niche", {Anchor::Top, {0, -14}});
    item->niche = niche;
    // The picture has no sprite yet, because the card is built before it knows its suit.
    item->suitImg = niche.Image("Icon", {}, {Anchor::Bottom, {0, 14}, {180, 204}}, {.keepAspect = true});
    item->limitTime = niche.Label("LimitTime", {Anchor::Bottom, {0, 4}, {180, 30}}, {.size = 22, .outlined = true});
    item->lockImg = card.Image("Lock", "icons/lock", {Anchor::TopRight, {-10, -12}, {40, 40}});
    const Node trial = card.Image("Trial", "kit/button_blue", {Anchor::TopLeft, {10, -12}, {104, 42}});
    trial.Label("Text", Place::Filling({8, 0, 8, 6}), {.text = "试穿中", .size = 18, .outlined = true});
    item->trialTxt = trial;

    item->suitItemName = card.Label("Name", {Anchor::Bottom, {0, 110}, {200, 38}}, {.size = 26});
    // The count takes the same place as the bar, so the two overlap exactly.
    const Place bar{Anchor::Bottom, {0, 79}, {192, 28}};
    item->slider = card.Bar("Progress", bar, Palette::Sun);
    item->numTxt = card.Label("Count", bar, {.size = 18, .outlined = true});
    // Both cues get one and the same place from BuildCue, so they would cover each other if shown
    // together.
    item->videoCue = BuildCue(card, "VideoCue", "kit/button_amber", "icons/video", "看视频试穿");
    item->wearCue = BuildCue(card, "WearCue", "kit/button_green", "icons/shirt", "穿上套装");
    return item;
}

Ref<UISuit> BuildSuitScreen(Node parent) {
    const Node screen = parent.Screen("Suit");
    const auto suits = screen.Add<UISuit>();
    const Node dialog = screen.Dialog({.size = {1020, 544}, .title = "精选套装", .dark = true});
    dialog.Add<PopIn>();
    dialog.CloseButton().OnClick(suits, &UISuit::OnBack);

    suits->scrollRect = dialog.List("Suits", Place::Filling({34, 56, 34, 78}), ListKind::Row, {.spacing = 12});
    dialog.Label("Hint", {Anchor::Bottom, {0, 32}, {920, 36}},
                 {.text = "每看一个视频可试穿一局，进度满后永久拥有", .size = 21, .color = Palette::Cream});
    const Node hand =
        dialog.Image("Hand", "shop/fittings/hand", {.anchor = Anchor::Right, .at = {-70, -50}, .pivot = Vec2{0.5f, 0}});
    hand.Add<Sway>(22.0f, 1.2f);
    suits->hand = hand;
    suits->UI_GetSuit = BuildPrizeReveal(screen, "UI_GetSuit");
    return suits;
}
