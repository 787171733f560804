/*
 * Builds the friends menu, its search popup, the list rows and the rank menu out of nodes, and
 * stores the created widgets in the fields of the components that drive them. BuildFriendsMenu
 * leaves the list empty; UIMenuFriend calls BuildFriendRow when it needs one more row than it has.
 * Clicks are bound here to component methods, which hold the behaviour. The column constants are
 * shared by headings and rows, which keeps the two aligned.
 */
#include "social/friends/FriendsLayout.h"

#include "core/kit/Motions.h"
#include "social/friends/UIMenuFindFriend.h"
#include "social/friends/UIMenuFriend.h"
#include "social/menus/MenusLayout.h"
#include "social/widgets/SocialLayout.h"
#include "social/widgets/UIButtonScale.h"

using ZORP::FriendTab, ZORP::UIFriendListItem, ZORP::UIMenuBase, ZORP::UIMenuFindFriend, ZORP::UIMenuFriend;

namespace {

// Fits the list, which is 900 - 2 * 34 - 8 - 6 = 818 units wide inside the panel.
constexpr float kRowWidth = 800;
/// The middles of two columns, from the middle of a row.
constexpr float kScoreColumn = -10, kStateColumn = 130;
constexpr int kLongestSearch = 24;

// Adds one button per tab to BtnsSelect in the order of kTabs, which must stay that of FriendTab:
// UIMenuFriend casts a tab to an index into that vector.
void BuildTabs(Node panel, const Ref<UIMenuFriend>& menu) {
    struct Tab {
        FriendTab tab;
        const char *name, *icon, *text;
    };
    constexpr Tab kTabs[] = {{FriendTab::Idols, "Following", "icons/star", "关注"},
                             {FriendTab::Fans, "Fans", "icons/friends", "粉丝"},
                             {FriendTab::Nearby, "Nearby", "icons/pin", "附近的人"},
                             {FriendTab::Search, "Results", "icons/search", "搜索结果"}};

    // Has room for the three tabs that can show at once, 3 * 176 = 528 units; the results tab
    // appears only while the other three are hidden.
    const Node row = panel.Row("Tabs", {Anchor::TopLeft, {36, -58}, {560, 56}}, {.align = Anchor::Left});
    for (const Tab& tab : kTabs) {
        // The lambda copies tab, since kTabs is gone by the time a click arrives.
        const Node button = row.PictureButton(tab.name, "kit/tab_off", {.size = {176, 56}}).OnClick(menu, [menu, tab] {
            menu->UIResponse_Select(tab.tab);
        });
        button.Image("Icon", tab.icon, {Anchor::Left, {12, 2}, {36, 36}});
        button.Label("Text", Place::Filling({50, 0, 12, 4}), {.text = tab.text, .size = 22});
        // The pictures are states 0 and 1, because setSelect passes a bool as the state.
        menu->BtnsSelect.push_back(AddStates(button, {"kit/tab_off", "kit/tab_on"}));
    }
}

Ref<UIMenuFindFriend> BuildFindFriend(Node menu) {
    const Node screen = menu.Screen("FindFriend");
    const auto find = screen.Add<UIMenuFindFriend>();
    const Node dialog = screen.Dialog({.size = {520, 270}, .title = "查找玩家"});
    find->bg = dialog;
    find->inputField = dialog.Field("Query", {Anchor::Top, {0, -80}, {420, 58}},
                                    {.hint = "玩家昵称或ID", .maxLength = kLongestSearch, .textSize = 24});
    find->inputField->submitted.Add(find, &UIMenuFindFriend::onClickOK);
    dialog.Button("Search", {Anchor::Bottom, {0, 38}}, {.text = "查找", .icon = "icons/search"})
        .OnClick(find, &UIMenuFindFriend::onClickOK);
    dialog.CloseButton().OnClick(find, &UIMenuFindFriend::onClickClose);
    return find;
}

} // namespace

// The menu quits through UIResponse_Quit and not a plain close, because from search results it
// must lead back to the tabs.
void BuildFriendsMenu(Node layer) {
    const Ref<UIMenuFriend> menu =
        BuildMenu<UIMenuFriend>(layer, "FriendMenu", UIMenuBase::MenuType::Friend,
                                {.size = {900, 560}, .title = "好友"}, &UIMenuFriend::UIResponse_Quit);
    const Node panel = menu->wrapper;
    BuildTabs(panel, menu);
    panel
        .Button("AddFriend", {Anchor::TopRight, {-36, -56}, {236, 60}},
                {.text = "查找玩家", .tone = Tone::Blue, .icon = "icons/search", .textSize = 24})
        .OnClick(menu, &UIMenuFriend::UIResponse_AddFriend);

    const Node table = panel.Image("Table", "kit/inset", Place::Filling({34, 124, 34, 66}));
    const auto heading = [&](std::string name, float x, std::string text) {
        return table.Label(std::move(name), {Anchor::Top, {x, -6}, {130, 28}},
                           {.text = std::move(text), .size = 18, .color = Palette::Faded});
    };
    heading("PlayerTitle", -290, "昵称");
    heading("StateTitle", kStateColumn, "状态");
    // Stays empty until setSelect writes the column's name for the chosen tab.
    menu->txtTitle = heading("ScoreTitle", kScoreColumn, {});
    menu->parentList =
        table.List("Players", Place::Filling({8, 36, 6, 8}), ListKind::Column, {.spacing = 4, .align = Anchor::Top});

    panel.Label("Hint", {Anchor::Bottom, {0, 32}, {600, 30}},
                {.text = "关注的玩家上线时可以私聊", .size = 18, .color = Palette::Faded});
    menu->RecruitButton = BuildRecruitButton(panel, {Anchor::BottomRight, {-30, 18}, {116, 46}});
    // Hangs from the menu's own object, not the panel, and must be set before UIMenuFriend::Init,
    // which hides it.
    menu->findFriend = BuildFindFriend(menu->Object());
}

void BuildRankMenu(Node layer) {
    const Node panel =
        BuildMenu<UIMenuBase>(layer, "RankMenu", UIMenuBase::MenuType::Rank, {.size = {540, 380}, .title = "排行榜"})
            ->wrapper;
    panel.Image("Glow", "kit/rays", {.at = {0, 24}, .size = {250, 250}}, {.color = Palette::Sun});
    panel.Image("Cup", "icons/rank", {.at = {0, 24}, .size = {120, 120}}).Add<Sway>(5, 3);
    panel.Label("Notice", {Anchor::Bottom, {0, 44}, {460, 44}}, {.text = "排位赛尚未开放", .size = 26});
}

// The columns, measured from the middle of the 800 unit row, are name -312 to -72, score -70 to
// 50, presence 55 to 205 and button 226 to 386. Widening one means moving its neighbours.
Ref<UIFriendListItem> BuildFriendRow(Node list) {
    const auto row = list.PictureButton("PlayerRow", "kit/row", {.size = {kRowWidth, 80}});
    const auto item = row.Add<UIFriendListItem>();
    row.OnClick(item, &UIFriendListItem::OnClickItem);
    item->icon = row.Image("Head", {}, {Anchor::Left, {14, 2}, {62, 62}});
    item->playerName = row.Label("Name", {Anchor::TopLeft, {88, -7}, {240, 36}}, {.align = Align::Left});
    item->playerId = row.Label("Id", {Anchor::TopLeft, {88, -42}, {240, 26}},
                               {.size = 18, .color = Palette::Faded, .align = Align::Left});
    item->score = row.Label("Score", {.at = {kScoreColumn, 2}, .size = {120, 32}}, {.size = 22});
    item->online = BuildPresence(row, {.at = {kStateColumn, 2}, .size = {150, 32}}, Align::Centre);

    const Place right{.anchor = Anchor::Right, .at = {-94, 1}, .size = {160, 56}, .pivot = Vec2{0.5f, 0.5f}};
    const Node button = row.Button("Action", right, {.textSize = 22}).OnClick(item, &UIFriendListItem::OnClickSelect);
    button.Add<UIButtonScale>();
    // The pictures follow the order of ButtonState in UIFriendListItem.cpp: kInert, kOffered,
    // kUndo.
    item->btn = AddStates(button, {"kit/button_plain", "kit/button_green", "kit/button_red"});
    return item;
}
