/*
 * Builds the panel where gold can buy a duck's place before a quick match, and stores its changing
 * parts in `IngameContent`, which fills and shows them later. The root starts hidden, the price
 * has no text yet, and both stamps of a card stay hidden until buyers are known. The two cards run
 * clips of equal length and lean opposite ways.
 */
#include "core/kit/Node.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"
#include "ui/hud/IngameContent.h"

using namespace engine;

namespace {

constexpr float kDealSeconds = 0.9f;

/// Turns the card over from edge-on, and lets it settle at `tilt`.
AnimationClip Deal(float tilt) {
    return {.seconds = kDealSeconds, .pose = [tilt](SceneObject& card, float progress) {
                // OutBack goes from 0 to 1 but overshoots on the way. With a tilt of 5 the card
                // starts at zero width, 0.6 height and an angle of 20; at 1.1 it is 1.1 wide at
                // 3.5; it rests at full size and 5.
                const float turned = Eased(Ease::OutBack, progress);
                card.SetLocalScale({turned, 0.6f + 0.4f * turned});
                card.SetLocalAngle(tilt * (4 - 3 * turned));
            }};
}

IngameContent::DuckCard BuildCard(Node parent, std::string name, float x, float tilt) {
    const auto card = parent.Image(std::move(name), "hud/cards/face", {.at = {x, 22}});
    card.Image("Duck", "roles/Duck", {.at = {0, 16}, .size = {92, 92}});
    card.Label("Text", {Anchor::Bottom, {0, 15}, {100, 28}}, {.text = "鸭子", .size = 20, .color = Palette::Cream});
    card.Add<Animator>(Deal(tilt));
    return {card, card.Image("own", "hud/cards/own", {.at = {0, 16}}).Hidden(),
            card.Image("fork", "hud/cards/taken", {.at = {0, 16}}).Hidden()};
}

} // namespace

void BuildGhostCard(Node parent, const Ref<IngameContent>& status) {
    const Node root = parent.Group("GhostCard", {Anchor::Left, {20, -20}, {350, 420}}).Hidden();
    status->ghostCard = root;
    const Node panel = root.Dialog({.size = {350, 420}, .title = "想当鸭子吗？", .dark = true});

    status->ghostTip =
        panel.Label("Tip", {Anchor::Top, {0, -44}, {300, 50}},
                    {.text = "花金币抢下本局的鸭子身份，先到先得", .size = 17, .color = Palette::Cream, .wrap = true});
    status->ghostImgLef = BuildCard(panel, "LeftCard", -72, 5);
    status->ghostImgRig = BuildCard(panel, "RightCard", 72, -5);
    // The left card's animator stands for both, since both clips last `kDealSeconds`.
    status->ghostAnimator = status->ghostImgLef.face->Object().Get<Animator>();

    // `IngameContent::OnClick` picks its action by this object name, so the two must change
    // together.
    const auto buy = panel.Button("BuyGhost", {Anchor::Bottom, {0, 70}, {250, 64}}, {.tone = Tone::Amber})
                         .OnClick(status, &IngameContent::OnClick);
    // `IngameContent::Update` opens it once the deal has run far enough.
    buy->SetInteractable(false);
    buy.Label("Buy", {Anchor::Left, {14, 2}, {96, 50}}, {.text = "购买", .size = 26, .outlined = true});
    buy.Image("Gold", "icons/gold", {.at = {12, 2}, .size = {38, 38}});
    status->ghostCardAmount =
        buy.Label("Price", {Anchor::Right, {-12, 2}, {76, 50}}, {.size = 26, .align = Align::Left, .outlined = true});
    status->buyGhost = buy;

    const Node sale = buy.Image("Discount", "hud/cards/sale", {Anchor::TopRight, {38, 30}, {64, 64}});
    sale.Label("Text", Place::Filling(10), {.text = "特惠", .size = 17, .outlined = true});
    sale.Object().SetLocalAngle(-10);
    status->holidayDiscount = sale;
    status->ownGoldNum = panel.Counter("OwnGold", "icons/gold", {Anchor::Bottom, {0, 28}, {140, 34}});
}
