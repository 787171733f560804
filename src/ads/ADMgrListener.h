#pragma once

#include <queue>

#include "ads/EADSDKType.h"
#include "core/singletons/SingletonComponent.h"

/// The ad manager's companion: it logs the manager's events, runs its one delayed retry and takes the adapters' reward
/// requests. Those are paced and then dropped, since `AdMgrHelper` has already paid.
class ADMgrListener : public SingletonComponent<ADMgrListener> {
public:
    /// Runs `callback(false)` after a second, unless it is cleared or replaced first.
    void Register(Callback<bool> callback);
    void Clear() { m_ShowADCallback = nullptr; }

    void RequestReward(EADSDKType adSdkType);
    size_t WaitingRequests() const { return _requestQueue.size(); }

private:
    void Start() override;
    void Update() override;

    std::queue<EADSDKType> _requestQueue;
    double m_RewardTime = 0;
    double m_ShowADTime = 0;
    Callback<bool> m_ShowADCallback;
};
