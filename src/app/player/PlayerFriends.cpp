#include <algorithm>

#include "app/player/FirstWhere.h"
#include "app/player/PlayerDataManager.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/Reporter.h"
#include "core/ports/Toasts.h"
#include "engine/base/Log.h"
#include "net/session/LoginHelper.h"
#include "net/session/Session.h"
#include "protocol/Social.pb.h"
#include "protocol/SocialCodes.h"

using namespace engine;

namespace {

bool ComesFirst(const std::shared_ptr<C_FriendData>& a, const std::shared_ptr<C_FriendData>& b) {
    if (a->playerstate() != b->playerstate()) return a->playerstate() > b->playerstate();
    if (a->playerstate() < 0) return a->lastlogintime() > b->lastlogintime();
    return a->accountid() < b->accountid();
}

} // namespace

std::shared_ptr<C_FriendData> PlayerDataManager::CopyFriendData(const C_FriendData& data) {
    auto copy = std::make_shared<C_FriendData>(data);
    SetPlayerState(*copy, data.playerstate());
    return copy;
}

void PlayerDataManager::SetPlayerState(C_FriendData& data, int state) {
    data.set_playerstate(state == 0 ? static_cast<int>(ActorOnlineState::Idle) : state);
}

void PlayerDataManager::SortFriendData() {
    SortFriends(friendFansData);
    SortFriends(friendIdolsData);
}

void PlayerDataManager::SortFriends(FriendList& list) {
    std::ranges::stable_sort(list, ComesFirst);
}

std::shared_ptr<C_FriendData> PlayerDataManager::getFriend(int64_t accountId, bool isFans) const {
    return FirstWhere(isFans ? friendFansData : friendIdolsData,
                      [&](const C_FriendData& entry) { return entry.accountid() == accountId; });
}

std::shared_ptr<C_FriendData> PlayerDataManager::getFriend(int64_t accountId) const {
    const auto fan = getFriend(accountId, true);
    return fan ? fan : getFriend(accountId, false);
}

void PlayerDataManager::InitFriendData(const D2C_InitFriendData& push) {
    friendFansData.clear();
    friendIdolsData.clear();
    for (const auto& fan : push.fans()) friendFansData.push_back(CopyFriendData(fan));
    for (const auto& idol : push.idols()) friendIdolsData.push_back(CopyFriendData(idol));
    SortFriendData();
}

void PlayerDataManager::SyncFriendAdd(const D2C_SyncFriendAdd& push) {
    if (!push.has_cfrienddata()) return;
    const C_FriendData& added = push.cfrienddata();
    const bool isFan = push.isfans() > 0;
    (isFan ? friendFansData : friendIdolsData).push_back(CopyFriendData(added));
    SortFriendData();
    if (isFan && !checkInIdols(added.accountid())) OfferToFollowBack(added);
}

void PlayerDataManager::OfferToFollowBack(const C_FriendData& fan) {
    const Action follow{this, [accountId = fan.accountid()] {
                            Reporter::Event("Friends_Follow");
                            Reporter::Event("Friends_Push");
                            LoginHelper::ins.MakeFriend(accountId);
                        }};
    const Action dismiss = [] { Reporter::Event("Friends_Push"); };
    if (!Toasts::Show(ToastType::IdolTips, LanguageConfig::GetText("我成为了你的粉丝！"), kOfferSeconds, follow,
                      dismiss))
        return;
    Toasts::SetExtra(fan.avatarid(), fan.name());
}

void PlayerDataManager::SyncFriendRemove(const D2C_SyncFriendRemove& push) {
    const bool isFan = push.isfans() > 0;
    std::erase(isFan ? friendFansData : friendIdolsData, getFriend(push.accountid(), isFan));
    SortFriendData();
}

void PlayerDataManager::SyncFriendPlayerState(const D2C_SyncFriendPlayerState& push) {
    for (const bool isFan : {true, false}) {
        const auto entry = getFriend(push.accountid(), isFan);
        if (!entry) continue;
        SetPlayerState(*entry, push.playerstate());
        entry->set_userid(push.userid());
    }
    SortFriendData();
}

void PlayerDataManager::SyncHandleAddLike(const D2C_HandleAddLike& push) {
    StartRoutine(ShowHandleAddLike(push.senderaccountid()));
}

Routine PlayerDataManager::ShowHandleAddLike(int64_t accountId) {
    try {
        co_await getFriendDataFromServer(accountId);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

Task<std::shared_ptr<C_FriendData>> PlayerDataManager::getFriendDataFromServer(int64_t accountId) {
    C2G_SearchPlayerReq request;
    request.set_accountid(accountId);
    const auto reply = co_await LoginHelper::ins.GateSession().Call<G2C_SearchPlayerAck>(request);
    if (reply.searchresults().empty()) co_return nullptr;
    co_return std::make_shared<C_FriendData>(reply.searchresults(0));
}
