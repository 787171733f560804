/*
 * Runs the friends menu: choosing a tab clears the list and refills it, from PlayerDataManager for
 * followed players and fans, or from a request to the gate for nearby players and searches. A
 * change of tab goes through setSelect, which also stops a request still under way, so a late
 * reply cannot add rows to another tab. Rows are pooled: hidden, then reused from the front, with
 * rowsInUse_ counting those handed out. Pushes arrive while the menu is enabled and redraw or hide
 * the row of the account they name.
 */
#include "social/friends/UIMenuFriend.h"

#include <charconv>

#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "net/session/LoginHelper.h"
#include "net/session/MsgListener.h"
#include "net/session/Session.h"
#include "platform/location/LocationService.h"
#include "protocol/Social.pb.h"
#include "social/friends/FriendsLayout.h"
#include "social/friends/UIMenuFindFriend.h"
#include "social/location/LocationHelp.h"
#include "social/menus/UIManager.h"
#include "social/widgets/SocialLayout.h"

using namespace engine;

namespace ZORP {
namespace {

/// 0 for a text that is no number.
int64_t AccountIdIn(std::string_view text) {
    // The whole text must be one number that fits: 123 gives 123, while 12a stops early and gives
    // 0, as does an overflow.
    int64_t accountId = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), accountId);
    return error == std::errc{} && end == text.end() ? accountId : 0;
}

/// A failed request is logged and gives an empty reply.
template <class Reply, class Request>
Task<Reply> AskGate(Request request) {
    // Only CallError is caught; after one, the callers' loops find no players and add no rows.
    try {
        co_return co_await LoginHelper::ins.GateSession().Call<Reply>(request);
    } catch (const CallError& error) {
        Log::Error("{}", error.what());
    }
    co_return Reply();
}

void OpenLocationSettings() {
    if (LocationHelp::ins()) LocationHelp::ins()->OpenActivity(LocationHelp::ACTION_LOCATION_SOURCE_SETTINGS);
}

} // namespace

// Set the mode before Init: ShowTabButtons and AddRow read it, and rows already filled keep the
// old one.
void UIMenuFriend::SetFriendType(int mode) {
    typeId = mode;
    RecruitButton->SetActive(false);
}

void UIMenuFriend::Init() {
    Reporter::Event("UI_Open_Friends");
    ZoomInWrapper();
    ShowTabButtons(false);
    findFriend->Object().SetActive(false);
    // Forced, because the idols tab is already current on a fresh menu and would otherwise be left
    // unfilled.
    setSelect(FriendTab::Idols, true);
}

void UIMenuFriend::UIResponse_AddFriend() {
    findFriend->Show(this);
}

void UIMenuFriend::UIResponse_Quit() {
    if (curSelectIndex != FriendTab::Search) return UIResponse_Close();
    ShowTabButtons(false);
    setSelect(FriendTab::Idols, false);
}

void UIMenuFriend::setFindFriendResult(const std::string& userName) {
    ShowTabButtons(true);
    // Must precede the new request, since setSelect stops whatever request_ holds. Forced so that
    // a second search clears the first one's rows.
    setSelect(FriendTab::Search, true);
    request_ = StartRoutine(Search(userName));
}

void UIMenuFriend::OnEnable() {
    MsgListener::AddListener(ListenerType::D2C_SyncFriendAdd, {this, &UIMenuFriend::SyncFriendAdd});
    MsgListener::AddListener(ListenerType::D2C_SyncFriendRemove, {this, &UIMenuFriend::SyncFriendRemove});
    MsgListener::AddListener(ListenerType::D2C_SyncFriendPlayerState, {this, &UIMenuFriend::SyncFriendPlayerState});
}

// Mirrors OnEnable entry by entry; a listener added there must be removed here too.
void UIMenuFriend::OnDisable() {
    MsgListener::RemoveListener(ListenerType::D2C_SyncFriendAdd, {this, &UIMenuFriend::SyncFriendAdd});
    MsgListener::RemoveListener(ListenerType::D2C_SyncFriendRemove, {this, &UIMenuFriend::SyncFriendRemove});
    MsgListener::RemoveListener(ListenerType::D2C_SyncFriendPlayerState, {this, &UIMenuFriend::SyncFriendPlayerState});
}

void UIMenuFriend::Update() {
    ShowRecruitTime(*RecruitButton);
}

// A search shows the results tab alone, and invite mode leaves out the nearby tab. BtnsSelect must
// be filled by then, or at throws.
void UIMenuFriend::ShowTabButtons(bool searching) {
    const auto show = [&](FriendTab tab, bool shown) {
        BtnsSelect.at(static_cast<size_t>(tab))->Object().SetActive(shown);
    };
    show(FriendTab::Idols, !searching);
    show(FriendTab::Fans, !searching);
    show(FriendTab::Nearby, !searching && typeId != kInviteMode);
    show(FriendTab::Search, searching);
}

void UIMenuFriend::setSelect(FriendTab tab, bool force) {
    if (tab == curSelectIndex && !force) return;
    curSelectIndex = tab;
    request_.Stop();
    txtTitle->SetText(LanguageConfig::GetText(tab == FriendTab::Nearby ? "距离" : "声望"));
    txtTitle->Object().SetActive(tab == FriendTab::Nearby); // Elsewhere the rows hide that column.
    for (size_t i = 0; i < BtnsSelect.size(); ++i) BtnsSelect[i]->SetState(i == static_cast<size_t>(tab));
    HideRows();

    if (tab == FriendTab::Nearby) return OpenNearby();
    // The rows come later, from the Search routine that setFindFriendResult starts.
    if (tab == FriendTab::Search) return;
    const PlayerDataManager& me = *PlayerDataManager::ins;
    // These rows share the player objects of PlayerDataManager, while search and nearby rows hold
    // copies.
    for (const auto& player : tab == FriendTab::Fans ? me.friendFansData : me.friendIdolsData) AddRow(player);
}

// Hidden rows keep their widgets and their last player until AddRow hands them out again.
void UIMenuFriend::HideRows() {
    for (const auto& row : itemList) row->Object().SetActive(false);
    rowsInUse_ = 0;
}

void UIMenuFriend::AddRow(std::shared_ptr<C_FriendData> player, double metres) {
    // Builds a row only when the pool is used up: with 5 rows from an earlier tab, the sixth
    // player is the first to need a new one.
    if (rowsInUse_ == itemList.size()) itemList.push_back(Instantiate(BuildFriendRow, parentList->content->Object()));
    UIFriendListItem& row = *itemList[rowsInUse_++];
    row.Object().SetActive(true);
    row.Init(curSelectIndex, typeId == kInviteMode, std::move(player), metres);
}

// While the location service is off, it only asks whether to open the settings, and the list stays
// empty.
void UIMenuFriend::OpenNearby() {
    if (!LocationService::IsEnabledByUser()) {
        return UIManager::Instance()->ShowQuestion(
            LanguageManager::GetLanguageText(10060, "未开启定位功能，是否开启？"), &OpenLocationSettings);
    }
    if (const auto location = LocationHelp::ins(); location && !location->isLocationOK) location->BeginGetLocation();
    request_ = StartRoutine(setFindNearFriendResult());
}

// Takes the name by value, because the routine goes on after the caller's string may be gone.
Routine UIMenuFriend::Search(std::string userName) {
    C2G_SearchPlayerReq request;
    // Both keys are sent: 42 with blanks around it gives the id 42 and the name with its blanks,
    // and a name that is no number gives the id 0.
    request.set_accountid(AccountIdIn(Trim(userName)));
    request.set_name(userName);
    const auto reply = co_await AskGate<G2C_SearchPlayerAck>(request);
    for (const auto& player : reply.searchresults()) AddRow(PlayerDataManager::CopyFriendData(player));
}

Routine UIMenuFriend::setFindNearFriendResult() {
    const C2G_GetNearByReq request;
    const auto reply = co_await AskGate<G2C_GetNearByAck>(request);
    for (const auto& near : reply.nears())
        AddRow(PlayerDataManager::CopyFriendData(near.cfrienddata()), near.distance());
}

// Looks through hidden pooled rows too. Rows in use come first, so one of them is found before a
// leftover that holds the same account.
Ref<UIFriendListItem> UIMenuFriend::RefreshFriend(int64_t accountId) {
    for (const auto& row : itemList) {
        if (row->friendData->accountid() != accountId) continue;
        row->RefreshItem();
        return row;
    }
    return nullptr;
}

void UIMenuFriend::SyncFriendAdd(const D2C_SyncFriendAdd& push) {
    RefreshFriend(push.cfrienddata().accountid());
}

void UIMenuFriend::SyncFriendRemove(const D2C_SyncFriendRemove& push) {
    const auto row = RefreshFriend(push.accountid());
    // The nearby and search tabs always drop the row; the two lists keep a player who is still in them.
    const bool ownList = curSelectIndex == FriendTab::Idols || curSelectIndex == FriendTab::Fans;
    const bool stillListed =
        ownList && PlayerDataManager::ins->getFriend(push.accountid(), curSelectIndex == FriendTab::Fans) != nullptr;
    // The row is hidden but keeps its place in rowsInUse_ until the next HideRows.
    if (row && !stillListed) row->Object().SetActive(false);
}

void UIMenuFriend::SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push) {
    RefreshFriend(push.accountid());
}

} // namespace ZORP
