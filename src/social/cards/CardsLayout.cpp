/*
 * Builds the widgets of the player's own card, another player's card, the head picker and the
 * profile badge, and wires them to their menu classes. Each builder makes the menu first, then
 * stores in its fields the widgets that it will need later and binds clicks to its methods. What
 * the widgets show beyond fixed captions and icons is left to those classes.
 */
#include "social/cards/CardsLayout.h"

#include "social/cards/UIMenuMyPlayerCard.h"
#include "social/cards/UIMenuOtherPlayerCard.h"
#include "social/cards/UIMenuPlayerIconSetting.h"
#include "social/cards/UIMenuPlayerInfo.h"
#include "social/menus/MenusLayout.h"
#include "social/widgets/SocialLayout.h"
#include "social/widgets/UIButtonScale.h"

using ZORP::ProfileView, ZORP::UIMenuMyPlayerCard, ZORP::UIMenuOtherPlayerCard, ZORP::UIMenuPlayerIconSetting,
    ZORP::UIMenuPlayerInfo;
using MenuType = ZORP::UIMenuBase::MenuType;

namespace {

// Shared by the name fields of the card and the badge, so that both take names of the same length.
constexpr int kLongestTypedName = 24;
// Both cards use this place. The pivot is the centre, so a head 124 wide at 112 reaches from 50 to
// 174, short of the name at 196.
const Place kCardHead{.anchor = Anchor::TopLeft, .at = {112, -124}, .size = {124, 124}, .pivot = Vec2{0.5f, 0.5f}};
const Place kCardName{Anchor::TopLeft, {196, -74}, {256, 54}};
const Place kCardId{Anchor::TopLeft, {202, -134}, {300, 36}};

struct Counts {
    Ref<Label> following, fans, likes;
};

// Three tiles of 150 with two gaps of 10 take 470 of the row's 480.
Counts BuildCounts(Node card) {
    const Node row = card.Row("Counts", {Anchor::Top, {0, -204}, {480, 96}}, {.spacing = 10});
    // Answers only the label of the number; the icon and the caption are final once built.
    const auto count = [&](std::string name, std::string_view icon, std::string caption) -> Ref<Label> {
        const Node tile = row.Image(std::move(name), "kit/inset", {.size = {150, 96}});
        tile.Image("Icon", icon, {Anchor::TopLeft, {18, -12}, {42, 42}});
        tile.Label("Caption", {Anchor::Bottom, {0, 8}, {134, 28}},
                   {.text = std::move(caption), .size = 20, .color = Palette::Faded});
        return tile.Label("Count", {Anchor::TopRight, {-10, -10}, {78, 46}}, {.size = 32});
    };
    // Braces evaluate from left to right, so the tiles are added in this order. It must also match
    // the order of the members of `Counts`: all are labels, so a swap would still build and show
    // numbers under the wrong captions.
    return {count("Following", "icons/star", "关注"), count("Fans", "icons/friends", "粉丝"),
            count("Likes", "icons/heart", "获赞")};
}

// The name is an input field here, unlike on the other player's card, and the head is a button
// that leads to the choice of a picture.
void BuildMyCard(Node layer) {
    const Ref<UIMenuMyPlayerCard> menu =
        BuildMenu<UIMenuMyPlayerCard>(layer, "MyPlayerCard", MenuType::MyPlayerCard,
                                      {.size = {560, 346}, .title = "我的名片"}, &UIMenuMyPlayerCard::UIResponse_Quit);
    const Node card = menu->wrapper;
    const auto head =
        BuildHeadButton(card, kCardHead).OnClick(menu, &UIMenuMyPlayerCard::OnClickToShowPlayerIconSetting);
    head.Image("Change", "icons/palette", {Anchor::BottomRight, {10, -6}, {44, 44}});

    const auto profile = menu->profile = card.Add<ProfileView>();
    // The head button's own object carries the image, so the picture that the profile holds is the
    // button itself.
    profile->playerIcon = head.Object().Get<Image>();
    profile->nameInput = card.Field("Name", kCardName, {.maxLength = kLongestTypedName, .textSize = 26});
    profile->nameInput->shadesItself = false;
    // The field is built locked. The pencil button beside it calls `EditPlayerName`, and the end
    // of an edit reaches the menu through `editEnded`.
    profile->nameInput->SetInteractable(false);
    profile->nameInput->editEnded.Add(menu, &UIMenuMyPlayerCard::OnNameInPutOver);
    card.IconButton("EditName", "icons/pencil", {Anchor::TopLeft, {460, -73}, {56, 56}})
        .OnClick(menu, &UIMenuMyPlayerCard::EditPlayerName);
    menu->myPlayerID = card.Label("Id", kCardId, {.color = Palette::Faded, .align = Align::Left});

    const Counts counts = BuildCounts(card);
    menu->myPlayerFollowCount = counts.following;
    menu->myPlayerFansCount = counts.fans;
    menu->myPlayerGetPraiseCount = counts.likes;
}

// Shows the name as a plain label and the head as a plain image, since neither is for this player
// to change.
void BuildOtherCard(Node layer) {
    const Ref<UIMenuOtherPlayerCard> menu = BuildMenu<UIMenuOtherPlayerCard>(
        layer, "OtherPlayerCard", MenuType::OtherPlayerCard, {.size = {560, 420}, .title = "玩家名片"},
        &UIMenuOtherPlayerCard::UIResponse_Quit);
    const Node card = menu->wrapper;
    menu->otherPlayerIcon = card.Image("Head", {}, kCardHead);
    menu->otherPlayerName =
        card.Label("Name", {Anchor::TopLeft, {202, -74}, {310, 54}}, {.size = 34, .align = Align::Left});
    menu->otherPlayerID = card.Label("Id", kCardId, {.color = Palette::Faded, .align = Align::Left});

    const Counts counts = BuildCounts(card);
    menu->otherPlayerFollowCount = counts.following;
    menu->otherPlayerFansCount = counts.fans;
    menu->otherPlayerGetPraiseCount = counts.likes;

    // Both buttons take this one place and neither is hidden here, so which of them shows is for
    // the menu to settle.
    const Place bottom{Anchor::Bottom, {0, 38}, {230, 64}};
    menu->followBtn = card.Button("Follow", bottom, {.text = "加关注", .icon = "icons/star"})
                          .OnClick(menu, &UIMenuOtherPlayerCard::OnClickFollowBtn);
    menu->cancelFollowBtn = card.Button("Unfollow", bottom, {.text = "取消关注", .tone = Tone::Red})
                                .OnClick(menu, &UIMenuOtherPlayerCard::OnClickCancelFollow);
}

void BuildHeadPicker(Node layer) {
    const Ref<UIMenuPlayerIconSetting> menu = BuildMenu<UIMenuPlayerIconSetting>(
        layer, "PlayerIconSetting", MenuType::PlayerIconSetting, {.size = {740, 410}, .title = "选择头像"},
        &UIMenuPlayerIconSetting::UIResponse_Quit);
    const Node panel = menu->wrapper;
    const auto grid = panel.List("Heads", Place::Filling({30, 56, 30, 108}), ListKind::Grid, {.padding = 10});
    // The menu gets the inner object that holds the list's cells, not the list around it.
    menu->content = grid->content->Object();

    // The hint and the confirm button share this place. The button starts hidden, so the hint is
    // what shows at first.
    const Place bottom{Anchor::Bottom, {0, 36}, {200, 64}};
    panel.Label("Hint", bottom, {.text = "点选一个头像", .size = 22, .color = Palette::Faded});
    menu->okBtn = panel.Button("BtnOk", bottom, {.text = "确定"})
                      .OnClick(menu, &UIMenuPlayerIconSetting::OnClickToChoisePlayerIcon)
                      .Hidden();
}

} // namespace

void BuildProfileBadge(Node layer) {
    const Node badge = layer.Group("PlayerInfo", {Anchor::TopLeft, {12, -8}, {330, 84}}).Hidden();
    const auto menu = badge.Add<UIMenuPlayerInfo>();
    // The badge is made without `BuildMenu`, so its id is set by hand.
    menu->MenuID = MenuType::PlayerInfo;
    badge.Image("Plate", "kit/inset_dark", Place::Filling({40, 2, 0, 2}));

    // Centred on its pivot, a head 84 wide at 42 reaches from 0 to 84: flush with the badge's left
    // edge and 6 short of the name field at 90.
    const Place left{.anchor = Anchor::Left, .at = {42, 0}, .size = {84, 84}, .pivot = Vec2{0.5f, 0.5f}};
    const auto profile = menu->profile = badge.Add<ProfileView>();
    profile->playerIcon =
        BuildHeadButton(badge, left).OnClick(menu, &UIMenuPlayerInfo::OnClickButton).Object().Get<Image>();
    // Unlike the field on the card, this one is not locked, so a name can be typed straight in.
    profile->nameInput = badge.Field("Name", {Anchor::TopLeft, {90, -10}, {182, 42}},
                                     {.hint = "输入昵称", .maxLength = kLongestTypedName, .textSize = 20});
    menu->btnName = badge.IconButton("RandomName", "icons/dice", {Anchor::TopLeft, {276, -8}, {46, 46}})
                        .OnClick(menu, &UIMenuPlayerInfo::OnClickRandName);

    const TextLook small{.size = 18, .color = Palette::Steel, .align = Align::Left};
    badge.Label("IdCaption", {Anchor::BottomLeft, {98, 5}, {30, 26}}, small)->SetText("ID");
    menu->text_ID = badge.Label("Id", {Anchor::BottomLeft, {124, 5}, {190, 26}}, small);
    // Both labels share one look, and the number alone is recoloured to stand out from its
    // caption.
    menu->text_ID->SetColor(Palette::Cream);
}

void BuildPlayerCards(Node layer) {
    BuildOtherCard(layer);
    BuildMyCard(layer);
    BuildHeadPicker(layer);
}

// Makes one cell for a grid of heads and answers its `PlayerIcon`, through which the caller
// reaches the picture and both marks. The picture is empty as built.
Ref<PlayerIcon> BuildPlayerIcon(Node grid, std::string name) {
    const Node cell = grid.PictureButton(std::move(name), "kit/cell", {.size = {102, 106}});
    cell.Add<UIButtonScale>();
    const auto icon = cell.Add<PlayerIcon>();
    icon->playerIcon = cell.Image("Picture", {}, {.at = {0, 2}, .size = {84, 84}});
    icon->selectCircle = cell.Image("Selected", "kit/check_on", {Anchor::BottomRight, {6, -4}}).Hidden();
    // Not hidden, unlike the selection mark, so a new cell shows as locked until something hides
    // this.
    icon->lockCircle = cell.Image("Lock", "icons/lock", {Anchor::BottomRight, {}, {36, 36}});
    return icon;
}
