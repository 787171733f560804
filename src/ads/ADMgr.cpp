/*
 * Routes loads, shows and cache queries by advert type to the adapter registered in mAdMgrDic;
 * AdapterOf does the lookup, and its null makes loading or showing an unregistered type do
 * nothing. Completed views and failed loads come back as events, which Start turns into new loads.
 * ShowFirstCached follows the order of mAllADType, so a type must stand both there and in the map
 * to be shown by style.
 */
#include "ads/ADMgr.h"

#include "ads/ADMgrListener.h"
#include "ads/AdMgrHelper.h"
#include "engine/Application.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kUserNumberLimit = 10'000'000;
constexpr float kBannerRetryDelay = 0.3f;

} // namespace

std::string ADMgr::RandomUser() {
    return std::to_string(Random().Range(1, kUserNumberLimit));
}

void ADMgr::LoadStartUpAds() {
    using enum EADSDKType;
    static constexpr EADSDKType kStartUpAds[] = {
        CSJFullscreen, CSJReward,    CSJBanner,   CSJInterstitial, CSJNewInterstitial, GDTInter, GDTBanner,
        GDTReward,     VistaAdVideo, VistaAdFull, VistaAdInter,    VistaAdBanner,      ATReward, ATBanner,
        ATInter,       ATSplash,     GDTInter};
    if (!Instance()) return;
    for (const EADSDKType type : kStartUpAds) Instance()->LoadAD(type, RandomUser(), false);
}

void ADMgr::Start() {
    OnADComplete.Add(this, [this](EADSDKType type, const std::string&) { LoadAD(type, DEFAULT_USER, false); });
    OnADLoadFail.Add(this, [this](EADSDKType type, const std::string&) { LoadAD(type, DEFAULT_USER, true); });
    AdMgrHelper::Init();
}

Ref<IADManager> ADMgr::AdapterOf(EADSDKType sdkType) const {
    const auto found = mAdMgrDic.find(sdkType);
    return found == mAdMgrDic.end() ? nullptr : found->second._adMgr;
}

void ADMgr::LoadAD(EADSDKType sdkType, const std::string& userId, bool isFailCall) {
    const auto adapter = AdapterOf(sdkType);
    if (!adapter || (isFailCall && !adapter->SwitchPos())) return;
    // Only a banner that failed waits, for 0.3 seconds, and is then also told to show. Plain
    // loads, such as the one after a completed view, and other failed types go out at once.
    if (!isFailCall || adapter->ADStyle() != EADStyle::Banner) return adapter->ADLoad(userId);
    After(kBannerRetryDelay, [adapter, userId] {
        adapter->ADLoad(userId);
        adapter->ADShow();
    });
}

void ADMgr::ADLoad(EADSDKType sdkType) {
    if (!mHasInitSDK) return;
    sdkType == EADSDKType::None ? LoadADMultiply() : LoadADBySDKType(sdkType);
}

void ADMgr::LoadADMultiply() {
    for (const EADSDKType type : mAllADType) LoadADBySDKType(type);
}

void ADMgr::LoadADBySDKType(EADSDKType adType) {
    if (!HasCachedByType(adType)) LoadAD(adType, DEFAULT_USER, false);
}

void ADMgr::LoadAD(EADSDKType sdkType) {
    // The counter starts at 1 and is raised before use, so the first id is "2"; an unregistered
    // type uses up no number.
    if (const auto adapter = AdapterOf(sdkType)) adapter->ADLoad(std::to_string(++id_gen));
}

void ADMgr::LoadADAutoAll() {
    for (const auto& entry : mAdMgrDic) {
        // Caught per type, so that one adapter's exception does not keep the rest from loading.
        try {
            LoadAD(entry.first);
        } catch (const std::exception& error) {
            Log::Info("{} did not load: {}", NameOf(entry.first), error.what());
        }
    }
}

bool ADMgr::HasCahced(EADSDKType sdkType, EADStyle style) const {
    const auto adapter = AdapterOf(sdkType);
    return adapter && (style == EADStyle::None || style == adapter->ADStyle()) && adapter->HasCached();
}

bool ADMgr::HasCachedByStyle(EADStyle style) const {
    return std::ranges::any_of(mAllADType, [&](EADSDKType type) { return HasCahced(type, style); });
}

std::optional<ADMgrInfo> ADMgr::TryGetOneAD(EADSDKType sdkType, EADStyle style) const {
    const auto adapter = AdapterOf(sdkType);
    // Unlike in HasCahced, the style None is no wildcard here, and the advert need not be ready.
    if (!adapter || adapter->ADStyle() != style) return std::nullopt;
    return ADMgrInfo{adapter};
}

EADStyle ADMgr::GetADStyle(EADSDKType sdkType) const {
    const auto adapter = AdapterOf(sdkType);
    return adapter ? adapter->ADStyle() : EADStyle::RewardVideo;
}

bool ADMgr::ShowADByADType(EADSDKType sdkType) {
    const auto adapter = AdapterOf(sdkType);
    return adapter && adapter->ADShow();
}

void ADMgr::ADShowBase(EADStyle style) {
    if (!mHasInitSDK) return;
    if (const auto listener = ADMgrListener::Instance()) {
        // Registered before the first try, because a successful show clears it; in the other order
        // a retry would follow an advert already shown. The retry calls ShowFirstCached directly,
        // so it does not register another.
        listener->Register({this, [this, style] { ShowFirstCached(style); }});
    }
    ShowFirstCached(style);
}

void ADMgr::ShowFirstCached(EADStyle style) {
    for (const EADSDKType type : mAllADType) {
        if (!TryGetOneAD(type, style)) continue;
        // With the first type empty and the second ready, the first is asked to load and the
        // second is shown, which ends the loop. A ready advert that fails to show passes the turn
        // to the next type.
        if (!HasCachedByType(type)) {
            LoadADBySDKType(type);
        } else if (ShowADByADType(type)) {
            if (const auto listener = ADMgrListener::Instance()) listener->Clear();
            return;
        }
    }
}

void ADMgr::ADForceClose(EADSDKType sdkType) {
    if (const auto adapter = AdapterOf(sdkType)) adapter->ADClose();
}
