/*
 * Fills a list row from a player's data and gives its button the action that fits the tab: invite,
 * follow or stop following. Init stores the tab, mode and player, and RefreshItem redraws the row
 * from them, so it can run again after the data changes. invites_ decides both the button's look
 * and what a click does, which keeps the two in step. Init must come before a refresh or a click,
 * as both read friendData.
 */
#include "social/friends/UIFriendListItem.h"

#include "app/config/ServerGameConfig.h"
#include "app/player/PlayerDataManager.h"
#include "core/kit/UISelectButton.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/Social.pb.h"
#include "social/cards/Following.h"
#include "social/cards/UIMenuOtherPlayerCard.h"
#include "social/menus/UIManager.h"
#include "social/widgets/PresenceText.h"

namespace ZORP {
namespace {

// Indices into the pictures that BuildFriendRow gives the button, in the same order.
enum ButtonState { kInert, kOffered, kUndo };

std::string Text(int id, std::string_view normal) {
    return LanguageManager::GetLanguageText(id, normal);
}

// Highest first, because ReputationTitle takes the first entry that is reached.
constexpr std::pair<int, std::string_view> kTitlesFromLikes[] = {
    {1000, "举世无双"}, {500, "万众举目"}, {100, "名声在外"}, {10, "小有名气"}, {1, "初出茅庐"}};

} // namespace

void UIFriendListItem::Init(FriendTab tab, bool inviteMode, std::shared_ptr<C_FriendData> player, double metres) {
    typeId = tab;
    invites_ = inviteMode && tab != FriendTab::Search;
    friendData = std::move(player);
    distance = metres;
    // The row may have shown another player before, so this comes ahead of the refresh.
    online->Forget();
    RefreshItem();
}

void UIFriendListItem::RefreshItem() {
    icon->SetSprite(UIManager::Instance()->Head(friendData->avatarid()));
    playerName->SetText(friendData->name());
    playerId->SetText("ID:" + std::to_string(friendData->accountid()));

    const bool nearby = typeId == FriendTab::Nearby;
    score->SetText(nearby ? DistanceText(distance) : LanguageConfig::GetText(ReputationTitle(friendData->likecount())));
    // Outside the nearby tab the title is written but not shown.
    score->Object().SetActive(nearby);

    online->ActorOnlineStateUpdate(*friendData);
    invites_ ? ShowInviteButton() : ShowFollowButton();
}

void UIFriendListItem::OnClickSelect() {
    if (invites_) {
        Invite();
    } else if (typeId == FriendTab::Idols) {
        Following::AskToStop(friendData->accountid());
    } else {
        Following::Start(friendData->accountid());
    }
}

void UIFriendListItem::OnClickItem() {
    engine::Log::Info("{}", friendData->accountid());
    UIMenuOtherPlayerCard::Open(friendData);
}

std::string UIFriendListItem::DistanceText(double metres) {
    // Truncates first because the format would round: 999.9 gives 999m, not 1000m, and 1999 gives
    // 1km.
    return metres < 1000 ? fmt::format("{:.0f}m", std::trunc(metres))
                         : fmt::format("{:.0f}km", std::trunc(metres / 1000));
}

// 499 likes pass over 1000 and 500 and stop at 100; 0 reaches no entry and falls through to the
// last return.
std::string_view UIFriendListItem::ReputationTitle(int likeCount) {
    for (const auto& [likes, title] : kTitlesFromLikes) {
        if (likeCount >= likes) return title;
    }
    return "默默无闻";
}

// The idols tab lists players already followed, so there the button offers the undo without asking
// checkInIdols.
void UIFriendListItem::ShowFollowButton() {
    if (typeId == FriendTab::Idols) {
        btn->SetColorState(Text(10066, "取消关注"), kUndo);
    } else if (PlayerDataManager::ins->checkInIdols(friendData->accountid())) {
        btn->SetColorState(Text(10067, "已关注"), kInert);
    } else {
        btn->SetColorState("+" + Text(10068, "关注"), kOffered);
    }
}

void UIFriendListItem::ShowInviteButton() {
    if (online->onlineState != ActorOnlineState::Idle) {
        btn->SetColorState(Text(10071, "无法邀请"), kInert);
    } else if (ServerGameConfig::ins.ExistInviteList(friendData->accountid())) {
        btn->SetColorState(Text(10069, "已邀请"), kInert);
    } else {
        btn->SetColorState("+" + Text(10070, "邀请"), kOffered);
    }
}

void UIFriendListItem::Invite() {
    // The player's state is tested again at the click, and nothing is sent unless they are idle.
    if (friendData->playerstate() != static_cast<int>(ActorOnlineState::Idle)) return;
    Reporter::Event("Friends_Lnvite");
    BattleServerHelper::ins.CustomGameInvite(friendData->accountid());
    // Recorded before the redraw, because ShowInviteButton asks whether the player is on the
    // invite list.
    ServerGameConfig::ins.mInviteList.push_back(friendData->accountid());
    ShowInviteButton();
}

} // namespace ZORP
