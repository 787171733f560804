/*
 * Fills the panel: the tabs, the lines of the chosen channel and the list of friends to talk to.
 * setSelect is the centre of it, setting up the tab's layout and then calling ListLines, which
 * shows the lines through addChatItem. SyncChat adds a newly arrived line by the same method. Rows
 * are hidden and reused rather than destroyed, so code that walks them must allow for inactive
 * ones. selectFriendItem decides whose lines the friend channel shows and has to be set before
 * ListLines runs.
 */
#include <algorithm>

#include "app/player/PlayerDataManager.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "engine/scene/Scenes.h"
#include "protocol/Social.pb.h"
#include "social/chat/ChatLayout.h"
#include "social/chat/UIMenuChat.h"
#include "social/widgets/PresenceText.h"

using namespace engine;

namespace {

/// Where the lines begin: beside the tabs, or beside the tabs and the friends.
constexpr float kBesideTabs = 85, kBesideFriends = 325;
constexpr float kHoldSeconds = 0.1f;
/// The scroll position above which the player counts as reading older lines.
constexpr float kNearBottom = 0.1f;

/// Those the player follows and the fans, each once.
FriendList Partners(const PlayerDataManager& player) {
    FriendList partners = player.friendIdolsData;
    for (const auto& fan : player.friendFansData) {
        // Someone who is both followed and a fan is in both lists and was already taken from the
        // first.
        if (!player.checkInIdols(fan->accountid())) partners.push_back(fan);
    }
    PlayerDataManager::SortFriends(partners);
    return partners;
}

} // namespace

void UIMenuChat::UIResponse_Select(int index) {
    // Set before the call, because the rows added during it read the flag to decide whether to
    // scroll down.
    isChangeChat = true;
    setSelect(index, false);
}

void UIMenuChat::setSelect(int index, bool force) {
    if (index == curSelectIndex && !force) return;
    curSelectIndex = index;
    attentionTip->SetActive(index == kWorld);
    for (int tab = 0; tab < std::ssize(BtnsSelect); ++tab) BtnsSelect[tab]->SetState(tab == index);
    friendScrollRect->Object().Parent()->SetActive(index == kFriend);
    SetLeftOffset(*scrollRect->Object().Get<UiRect>(), index == kFriend ? kBesideFriends : kBesideTabs);
    SetRecruitButton();
    ShowSendButton();

    // A forced call only refreshes the tab. Rebuilding the friends here as well would move the
    // choice back to the first partner each time SetFriendSelect switches to another.
    if (index == kFriend && !force) setFriendListData();
    if (index == kRoom) MarkRead(PlayerDataManager::kTeamChatKey);
    ListLines();
}

void UIMenuChat::ListLines() {
    // Hides the rows of the previous channel or partner; addChatItem switches the wanted ones back
    // on.
    for (const auto& row : scrollRect->content->Object().Children()) row->SetActive(false);
    if (curSelectIndex == kFriend && !selectFriendItem) return;

    const PlayerDataManager& player = *PlayerDataManager::ins;
    const int64_t partner = curSelectIndex == kFriend ? selectFriendItem->AccountId() : 0;
    for (const auto& line : player.GetChatDatas(curSelectIndex, partner)) {
        if (line->typeId == curSelectIndex) addChatItem(line);
    }

    if (curSelectIndex != kRoom) return;
    roomTip->SetText(LanguageConfig::GetText("当前房间玩家：") + player.roleData.Name);
    roomTip->Object().SetAsLastSibling();
    roomTip->Object().SetActive(true);
}

void UIMenuChat::addChatItem(const std::shared_ptr<ChatData>& line) {
    // An unknown line gets an empty entry, which the reference then fills. The key is the shared
    // pointer, so the same line object finds its row again, and the map keeps that object alive.
    Ref<UIChatListItem>& row = chatRows_[line];
    if (!row) {
        const bool own = line->friendData->accountid() == PlayerDataManager::ins->roleData.AccountID;
        row = Instantiate(BuildChatLine, scrollRect->content->Object(), own);
    }
    row->Object().SetActive(true);
    row->Init(line, scrollRect->content->Size().x);

    // A player reading older lines is not pulled down, except after a change of tab. The first row
    // uses up that flag, and the hold it starts also covers the rows added right after it.
    if (isDraging && !isChangeChat) return;
    isChangeChat = false;
    HoldAtBottom();
}

Tween UIMenuChat::HoldAtBottom() {
    tween.Kill();
    // The value goes from 0 to 0 because only the callback matters: it scrolls down repeatedly for
    // a tenth of a second, so growth of the content in that time is followed too.
    return tween = Tween::Value(this, 0, 0, kHoldSeconds, [this](float) { scrollRect->ScrollToBottom(); });
}

void UIMenuChat::ScrollRectIsDraging(Vec2 position) {
    isDraging = position.y > kNearBottom;
}

void UIMenuChat::SyncChat(const D2C_TalkGet& push) {
    const PlayerDataManager& player = *PlayerDataManager::ins;
    const int64_t sender = push.sender().accountid();
    const int64_t partner = curSelectIndex == kFriend && selectFriendItem ? selectFriendItem->AccountId() : 0;
    // With partner 7 open, a line from 7 matches, and so does the player's own line addressed to
    // 7. A line from 8 only changes the unread marks.
    const bool withPartner =
        partner != 0 && (sender == partner || (sender == player.roleData.AccountID && push.param() == partner));

    if (chatAll->Parent()->IsActive() && push.type() == curSelectIndex && (curSelectIndex != kFriend || withPartner)) {
        const ChatLines lines = player.GetChatDatas(curSelectIndex, partner);
        // Takes the newest stored line rather than the push itself, so PlayerDataManager must have
        // stored the message before this runs.
        if (!lines.empty()) addChatItem(lines.back());
        if (curSelectIndex == kRoom) MarkRead(PlayerDataManager::kTeamChatKey);
        if (withPartner && sender == partner) MarkRead(partner);
    }
    SetFriendChatNum();
}

void UIMenuChat::setFriendListData() {
    const FriendList partners = Partners(*PlayerDataManager::ins);
    while (itemFriendList.size() < partners.size()) {
        itemFriendList.push_back(Instantiate(BuildChatFriend, friendScrollRect->content->Object(), this));
    }
    // The pool of rows grows but does not shrink: with five rows and three partners, the last two
    // are hidden.
    for (size_t i = 0; i < itemFriendList.size(); ++i) {
        itemFriendList[i]->Object().SetActive(i < partners.size());
        if (i < partners.size()) itemFriendList[i]->Init(partners[i]);
    }

    // Cleared so that SetFriendSelect finds no earlier row and skips its own refresh; setSelect
    // lists the lines once this returns.
    selectFriendItem = nullptr;
    if (!partners.empty()) SetFriendSelect(itemFriendList.front());
    RefreshFriendOnlineTxt();
}

void UIMenuChat::SetFriendSelect(Ref<UIChatFriendListItem> row) {
    // The new choice is in place before setSelect lists the lines, which are looked up by it.
    // Choosing the same row again just highlights it and marks it read. The row must not be null.
    const Ref<UIChatFriendListItem> before = std::exchange(selectFriendItem, row);
    row->SetSelect(true);
    if (before && before != row) {
        before->SetSelect(false);
        setSelect(curSelectIndex, true);
    }
    MarkRead(row->AccountId());
}

void UIMenuChat::SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push) {
    for (const auto& row : itemFriendList) {
        if (row->AccountId() == push.accountid()) row->RefreshItem();
    }
    RefreshFriendOnlineTxt();
}

void UIMenuChat::RefreshFriendOnlineTxt() {
    int listed = 0, online = 0;
    for (const auto& row : itemFriendList) {
        // Hidden spares in the pool would inflate both numbers.
        if (!row->Object().IsActive()) continue;
        ++listed;
        online += row->online->IsOnline();
    }
    friendsOnline->SetText(fmt::format("{}（{}/{}）", LanguageManager::GetLanguageText(10045, "好友"), online, listed));
}

void UIMenuChat::MarkRead(int64_t unreadKey) {
    // The key is a partner's account id or kTeamChatKey; a key without an entry gets one at zero.
    PlayerDataManager::ins->chatFriendsNum[unreadKey] = 0;
    SetFriendChatNum();
}

void UIMenuChat::SetLeftOffset(UiRect& frame, float offset) {
    // Moves the left edge alone; the other three offsets are passed back as they were.
    frame.SetOffsets({offset, frame.OffsetMin().y}, frame.OffsetMax());
}
