/*
 * Builds the nodes of the chat and stores the ones that change later in the component that drives
 * them. BuildChatMenu adds that component first, then the bar and the panel, whose helpers fill
 * its fields and bind clicks to its methods. BuildChatLine and BuildChatFriend each make a single
 * row in a given list and return its item, still without data; the item's Init, in ChatRows.cpp,
 * fills it.
 */
#include "social/chat/ChatLayout.h"

#include "engine/resources/Resources.h"
#include "social/chat/EmojiText.h"
#include "social/chat/UIMenuChat.h"
#include "social/widgets/SocialLayout.h"
#include "social/widgets/UIButtonScale.h"

using Chat = Ref<UIMenuChat>;

namespace {

// The strip at the foot of the body that both lists leave free; the input row in it is 60 high, so
// 12 remain above.
constexpr float kInputHeight = 72;

Ref<EmojiText> BuildEmojiText(Node parent, std::string name, const Place& place, float size, Color color) {
    const auto text = parent.Group(std::move(name), place).Add<EmojiText>();
    text->style = {
        .size = size, .minSize = size / 2, .bold = true, .horizontal = engine::HorizontalAlign::Left, .markup = true};
    text->SetColor(color);
    return text;
}

void BuildBar(Node menu, const Chat& chat) {
    const Node bar = menu.PictureButton("ChatBar", "kit/inset_dark", {Anchor::BottomLeft, {12, 12}, {404, 52}})
                         .OnClick(chat, &UIMenuChat::OnClickChat);
    chat->chatObj = bar.Image("Icon", "icons/chat", {Anchor::Left, {8, 0}, {42, 42}});
    chat->chatTypeName = bar.Label("Channel", {Anchor::Left, {52, 0}, {62, 30}}, {.size = 18, .color = Palette::Teal});
    chat->chatMsg = BuildEmojiText(bar, "Line", Place::Filling({120, 4, 14, 4}), 21, Palette::Cream);

    const Node badge = bar.Image("Unread", "kit/badge", {Anchor::TopLeft, {30, 14}, {32, 32}}).Hidden();
    chat->chatCount = badge.Label("Count", Place::Filling(3), {.size = 18, .outlined = true});
}

// A tab's place in the table is the number given to UIResponse_Select and its position in
// BtnsSelect and redPoints, so a moved row takes another channel number. Three buttons of 90 take
// 270 of the column's 300.
void BuildTabs(Node body, const Chat& chat) {
    struct Tab {
        const char *name, *icon, *text;
    };
    constexpr Tab kTabs[UIMenuChat::kChannels] = {
        {"World", "icons/globe", "世界"}, {"Friend", "icons/friends", "好友"}, {"Room", "icons/door", "房间"}};

    const Node column = body.Column("Tabs", {Anchor::TopLeft, {}, {78, 300}}, {.align = Anchor::Top});
    for (int index = 0; const Tab& tab : kTabs) {
        // The handler copies `index`, since the loop has moved on by the time of a click.
        const Node button =
            column.PictureButton(tab.name, "kit/tab_off", {.size = {78, 90}}).OnClick(chat, [chat, index] {
                chat->UIResponse_Select(index);
            });
        button.Image("Icon", tab.icon, {Anchor::Top, {0, -10}, {44, 44}});
        button.Label("Text", {Anchor::Bottom, {0, 10}, {64, 26}}, {.text = tab.text, .size = 18});
        chat->BtnsSelect.push_back(AddStates(button, {"kit/tab_off", "kit/tab_on"}));
        chat->redPoints.push_back(button.Image("Dot", "kit/badge", {Anchor::TopRight, {4, 4}}));
        ++index;
    }
}

// Both lists share the body: the lines begin at 85, past the 78 of the tabs, and the friends' box
// covers 87 to 319 of the same area.
void BuildLists(Node body, const Chat& chat) {
    const auto lines = body.List("Lines", Place::Filling({85, 8, 0, kInputHeight + 8}), ListKind::Column,
                                 {.spacing = 2, .align = Anchor::Top});
    chat->scrollRect = lines;
    // The tip is a child of the list's content, so it takes a place in the column and scrolls with
    // the lines.
    chat->roomTip =
        Node(lines->content->Object()).Label("RoomTip", {.size = {600, 44}}, {.size = 20, .color = Palette::Faded});

    const Node friends =
        body.Image("Friends", "kit/inset",
                   {.anchor = Anchor::LeftEdge, .at = {87, 0}, .size = {232, 0}, .margin = {0, 0, 0, kInputHeight}});
    chat->friendsOnline = friends.Label("Heading", {Anchor::Top, {0, -8}, {210, 32}}, {.size = 20});
    chat->friendScrollRect =
        friends.List("List", Place::Filling({6, 44, 6, 8}), ListKind::Column, {.spacing = 4, .align = Anchor::Top});
}

// The body is 846 wide, the panel's 900 less 26 and 28. The field starts at 105 and stops 150
// short of the right edge, so it is 591 wide and ends 10 before the send button. The recruit
// button also starts at 105, inside the field's area.
void BuildInput(Node body, const Chat& chat) {
    const Node line = body.Group("Input", {.anchor = Anchor::BottomEdge, .size = {0, 60}});
    line.IconButton("Emoji", "icons/smile", {Anchor::Left, {9, 0}, {60, 60}})
        .OnClick(chat, &UIMenuChat::OnClickOpenEmoji);
    chat->RecruitButton = BuildRecruitButton(line, {Anchor::Left, {105, 0}, {104, 56}});
    chat->inputField = line.Field("Words", Place::Filling({105, 2, 150, 2}), {.hint = "说点什么吧", .textSize = 24});
    const auto send = line.Button("Send", {Anchor::Right, {}, {140, 60}}, {}).OnClick(chat, &UIMenuChat::OnClickSend);
    chat->ChatButton = send;
    chat->ChatButtonText = send.Part<Label>("Text");
}

// A button without a picture fills the body, so a click beside the plate closes the picker.
void BuildEmojiPicker(Node body, const Chat& chat) {
    const Node picker = body.PictureButton("EmojiPicker", {}, Place::Filling());
    picker.Object().Get<Button>()->shadesItself = false;
    picker.Object().Get<Button>()->clicked.Add(chat, &UIMenuChat::OnClickCloseEmoji);
    chat->emojiObj = picker;

    // The plate stands on the 60 high input row. Inside its margins the grid has 380 by 158: five
    // cells of 72 with gaps of 2 take 368, and two rows take 146, so ten faces fit.
    const Node grid = picker.Image("Plate", "kit/panel_dark", {Anchor::BottomLeft, {0, 60}, {420, 204}})
                          .Grid("Faces", Place::Filling({20, 18, 20, 28}), {.spacing = 2, .columns = 5});
    // Stops at the first index without an emoji, so the codes must run from 0 without a gap; a
    // face after a gap would not be offered.
    for (int index = 0; EmojiText::EmojiIndexDict().contains(EmojiText::CodeOf(index)); ++index) {
        const Node cell =
            grid.PictureButton("Emoji" + std::to_string(index), {}, {.size = {72, 72}}).OnClick(chat, [chat, index] {
                chat->OnClickSelectEmoji(index);
            });
        cell.Add<UIButtonScale>();
        const auto face = BuildEmojiText(cell, "Face", {.size = {120, 120}}, 72, Palette::Ink);
        face->style.horizontal = engine::HorizontalAlign::Centre;
        face->SetMessage(EmojiText::CodeOf(index));
    }
}

void BuildPanel(Node menu, const Chat& chat) {
    const Node screen = menu.Screen("ChatPanel");
    // Clear, but it catches a click outside the panel; the panel catches its own pointer, so a
    // click on its surface does not close the chat.
    screen.Solid("Outside", {0, 0, 0, 0}).Pointer()->onClick.Add(chat, &UIMenuChat::OnCloseChatAll);
    const Place left{.anchor = Anchor::LeftEdge, .at = {12, 0}, .size = {900, 0}, .margin = {0, 22, 0, 8}};
    const Node panel = screen.Image("Panel", "kit/panel", left, {.catchesPointer = true});
    chat->chatAll = panel;

    const Node body = panel.Group("Body", Place::Filling({26, 28, 28, 34}));
    BuildTabs(body, chat);
    BuildLists(body, chat);
    chat->attentionTip = body.Label("Attention", {Anchor::Bottom, {20, 60}, {640, 22}},
                                    {.text = "请文明发言，不要透露个人信息", .size = 15, .color = Palette::Faded});
    BuildInput(body, chat);
    BuildEmojiPicker(body, chat);
    panel.CloseButton().OnClick(chat, &UIMenuChat::OnCloseChatAll);
}

} // namespace

void BuildChatMenu(Node layer) {
    const Node menu = layer.Group("Chat").Hidden();
    menu.Add<CanvasGroup>();
    const Chat chat = menu.Add<UIMenuChat>();
    chat->MenuID = UIMenuChat::MenuType::Chat;
    BuildBar(menu, chat);
    BuildPanel(menu, chat);
}

// `inwards` mirrors the row for own lines: offsets then count from the right edge and turn
// negative. The head, 68 wide and centred 46 from the edge, spans 12 to 80, and the bubble begins
// at 84. The height of 96 is the name's 26 and a one-line bubble's 70; UIChatListItem::SizeBubble
// sets it anew for the text.
Ref<UIChatListItem> BuildChatLine(Node list, bool own) {
    const float inwards = own ? -1 : 1;
    const Anchor top = own ? Anchor::TopRight : Anchor::TopLeft;
    const Anchor bottom = own ? Anchor::BottomRight : Anchor::BottomLeft;

    const Node row = list.Group(own ? "OwnLine" : "OtherLine", {.size = {600, 96}});
    const auto item = row.Add<UIChatListItem>();
    const Place head{.anchor = bottom, .at = {46 * inwards, 36}, .size = {68, 68}, .pivot = Vec2{0.5f, 0.5f}};
    item->icon = BuildHeadButton(row, head).OnClick(item, &UIChatListItem::OnClickItem).Object().Get<Image>();
    item->playerName = row.Label("Name", {top, {98 * inwards, 0}, {300, 26}},
                                 {.size = 18, .color = Palette::Faded, .align = own ? Align::Right : Align::Left});

    const Node bubble = row.Group("Bubble", {bottom, {84 * inwards, 0}, {200, 70}});
    const Place whole{.anchor = Anchor::Fill, .pivot = Vec2{0.5f, 0.5f}};
    // Only the picture is flipped, about its centre; the words are its sibling, so they are not
    // mirrored.
    bubble.Image("Picture", "kit/bubble", whole, {.color = own ? Color::Hex(0xd3f4bd) : Color::White})
        .Object()
        .SetLocalScale({inwards, 1});
    // The 6 above and 16 below make the 22 of kBubbleRims in ChatRows.cpp; the two must change
    // together.
    item->msg = BuildEmojiText(bubble, "Words", Place::Filling({22, 6, 22, 16}), 28, Palette::Ink);
    item->msg->style.wrap = true;
    item->msg->style.minSize = 0; // The bubble grows instead.
    item->btn = bubble.Button("Join", {Anchor::Right, {-14, 5}, {96, 46}}, {.text = "加入", .textSize = 20});
    return item;
}

Ref<UIChatFriendListItem> BuildChatFriend(Node list, Ref<UIMenuChat> chat) {
    const auto row = list.PictureButton("Partner", "kit/row", {.size = {214, 76}});
    const auto item = row.Add<UIChatFriendListItem>();
    item->chat = chat;
    row.OnClick(item, &UIChatFriendListItem::OnClickItem);
    item->bg = row.Object().Get<Image>();
    // Read from the row as built, before any selection, so SetSelect can put it back.
    item->usualBG = item->bg->GetSprite();
    item->selectedBG = engine::Resources::LoadSprite("kit/cell_selected");
    item->icon = row.Image("Head", {}, {Anchor::Left, {10, 1}, {54, 54}});
    item->playerName = row.Label("Name", {Anchor::TopLeft, {70, -9}, {132, 30}}, {.size = 20, .align = Align::Left});
    item->online = BuildPresence(row, {Anchor::TopLeft, {70, -37}, {132, 28}}, Align::Left);
    item->redPoint = row.Image("Dot", "kit/badge", {Anchor::TopLeft, {2, -2}});
    return item;
}
