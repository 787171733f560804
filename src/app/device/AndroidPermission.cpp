/*
 * Polls a list of wanted permissions and drops each one once it is granted, until the list is
 * empty and the polling stops. While some are left, a request for them goes out at most once in
 * five seconds, though the checks run far more often. Being allowed to read storage has an effect
 * of its own: progress is loaded and the screens are told.
 */
#include "app/device/AndroidPermission.h"

#include "app/player/PlayerDataManager.h"
#include "app/progress/DataPersist.h"
#include "core/bus/MsgFacade.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "platform/bridge/Bridge.h"

using namespace engine;

namespace {

constexpr int kDenied = -1;
constexpr int kRequestCode = 0;
constexpr double kSecondsBetweenRequests = 5;

} // namespace

void AndroidPermission::Awake() {
    Object().KeepAcrossScenes();
}

void AndroidPermission::Start() {
    Every(span, span, &AndroidPermission::UpdateTime);
    // Checks at once instead of waiting for the first tick. The repeat must be set up before this,
    // because this call may already empty the list and cancel it.
    UpdateTime();
}

void AndroidPermission::OnApplicationQuit() {
    DataPersist::SaveIfBehind();
}

void AndroidPermission::UpdateTime() {
    Check();
    if (!permissions.empty() && Time::RealNow() > requestTime) {
        RequestPermissions(permissions);
        // Picks up what is already granted when the request returns, without waiting for the next
        // tick.
        Check();
        requestTime = Time::RealNow() + kSecondsBetweenRequests;
    }
    if (permissions.empty()) CancelCalls();
}

void AndroidPermission::Check() {
    // Runs backwards, so that erasing entry i moves only entries that have been looked at.
    for (int i = Count(permissions) - 1; i >= 0; --i) {
        // A copy, since a reference would no longer name this permission after the erase.
        const std::string permission = permissions[i];
        if (!CheckPermission(permission)) continue;
        permissions.erase(permissions.begin() + i);
        HandlePermission(permission);
    }
}

bool AndroidPermission::CheckPermission(const std::string& permission) {
    try {
        const int result = Bridge::FindClass(Bridge::kActivity).Call<int>("checkSelfPermission", permission);
        Log::Info("==============> result :{}", result);
        return result != kDenied;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        // Where the call cannot be made, the first check thus empties the list, loads the progress
        // and ends the polling.
        return true;
    }
}

void AndroidPermission::RequestPermissions(const std::vector<std::string>& permissions) {
    try {
        Bridge::FindClass(Bridge::kActivity).Call("requestPermissions", permissions, kRequestCode);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

void AndroidPermission::HandlePermission(const std::string& permission) {
    if (permission != READ_EXTERNAL_STORAGE) return;
    // Must come before the messages, so that the stored name sent below and whatever the listeners
    // read come from the loaded progress.
    DataPersist::LoadPlayerJson();
    MsgFacade::SendMsg(MsgType::ChangePlayerName, PlayerDataManager::StoredName());
    MsgFacade::SendMsg(MsgType::GoldBuy);
    MsgFacade::SendMsg(MsgType::CouponNum);
    MsgFacade::SendMsg(MsgType::FlushTaskAndRound);
}
