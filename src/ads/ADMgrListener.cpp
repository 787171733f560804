/*
 * Subscribes to the manager's events for logging, and lets Update run the pending retry and drain
 * the reward queue by the clock. Without a manager at Start nothing is logged, but both timers
 * still work.
 */
#include "ads/ADMgrListener.h"

#include "ads/ADMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr double kRetryDelay = 1.0;
constexpr double kRequestSpacing = 0.7;

} // namespace

void ADMgrListener::Start() {
    const auto manager = ADMgr::Instance();
    if (!manager) return;
    const auto log = [this](ADMgr::Event& event, std::string_view name) {
        event.Add(this, [name](EADSDKType type, const std::string& msg) {
            Log::Info("{}:{} Msg:{}", name, NameOf(type), msg);
        });
    };
    log(manager->OnADClicked, "OnADClicked");
    log(manager->OnADClose, "OnADClose");
    log(manager->OnADComplete, "OnADComplete");
    log(manager->OnADLoadFail, "OnADLoadFail");
    log(manager->OnADLoadOk, "OnADLoadOk");
    log(manager->OnADShow, "OnADShow");
    log(manager->OnADSkiped, "OnADSkiped");
}

void ADMgrListener::Register(Callback<bool> callback) {
    m_ShowADTime = Time::RealNow();
    m_ShowADCallback = std::move(callback);
}

void ADMgrListener::RequestReward(EADSDKType adSdkType) {
    // Only a request into an empty queue restarts the clock: two made at 10.0 and 10.2 leave it
    // just after 10.7 and 11.4.
    if (_requestQueue.empty()) m_RewardTime = Time::RealNow();
    _requestQueue.push(adSdkType);
}

void ADMgrListener::Update() {
    const double now = Time::RealNow();
    // Emptied before the call, so that a callback can register a successor without losing it.
    if (m_ShowADCallback && now - m_ShowADTime > kRetryDelay) std::exchange(m_ShowADCallback, nullptr)(false);
    if (!_requestQueue.empty() && now - m_RewardTime > kRequestSpacing) {
        _requestQueue.pop();
        m_RewardTime = now;
    }
}
