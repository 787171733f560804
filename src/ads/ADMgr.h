#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/adapters/IADManager.h"
#include "core/singletons/SingletonComponent.h"

class CADManagerBase;

struct ADMgrInfo {
    Ref<IADManager> _adMgr;
};

/// The registry of the adapters that the remote configuration names. It loads them, reloads them after a completed
/// view or a failed load, and publishes what they hear. A type that is not registered does nothing and answers false.
class ADMgr : public SingletonComponent<ADMgr> {
public:
    /// With the adapter's short text, which is only for the log.
    using Event = Signal<EADSDKType, const std::string&>;

    static constexpr const char* DEFAULT_USER = "UUID";
    /// A fresh user id for a load.
    static std::string RandomUser();
    /// The first ads of the process, once the start-up has fed the manager the document: a plain load of each, in
    /// turn, each with a fresh user id. Nothing without a manager.
    static void LoadStartUpAds();

    /// `InitSDKByJsonConfig`, until that has once succeeded.
    void InitSDK(const std::string& jsonConfig);
    /// Makes an object for each section that is named after an adapter or a voice host, and configures and registers
    /// the adapters. False for an empty text. A bad section throws, and those before it stay.
    bool InitSDKByJsonConfig(const std::string& jsonConfig);
    /// After a failed load, moves to the next placement first and gives up once all have been tried.
    void LoadAD(EADSDKType sdkType, const std::string& userId, bool isFailCall);

    void TriggerADLoadOk(EADSDKType type, const std::string& msg) const { OnADLoadOk.Emit(type, msg); }
    void TriggerADLoadFail(EADSDKType type, const std::string& msg) const { OnADLoadFail.Emit(type, msg); }
    void TriggerADShow(EADSDKType type, const std::string& msg) const { OnADShow.Emit(type, msg); }
    void TriggerADClose(EADSDKType type, const std::string& msg) const { OnADClose.Emit(type, msg); }
    void TriggerADComplete(EADSDKType type, const std::string& msg) const { OnADComplete.Emit(type, msg); }
    void TriggerADClicked(EADSDKType type, const std::string& msg) const { OnADClicked.Emit(type, msg); }
    void TriggerADSkiped(EADSDKType type, const std::string& msg) const { OnADSkiped.Emit(type, msg); }

    // The game itself goes through `AdMgrHelper` and uses none of the following.

    /// Registers that adapter unconfigured; the VistaAd and AT ones and type 405 cannot be.
    void InitSDKByType(EADSDKType sdkType);
    /// Appends a comma list of type numbers to `mAllADType`.
    bool ParseConfig(const std::string& config);
    bool IsConfigAD() const { return !mAdMgrDic.empty(); }

    /// Loads unless an advert is ready; `None` stands for every type.
    void ADLoad(EADSDKType sdkType);
    void LoadADMultiply();
    void LoadADBySDKType(EADSDKType adType);
    /// These two load with numbered user ids.
    void LoadAD(EADSDKType sdkType);
    void LoadADAutoAll();

    /// The style `None` matches any.
    bool HasCahced(EADSDKType sdkType, EADStyle style) const;
    bool HasCachedByType(EADSDKType sdkType) const { return HasCahced(sdkType, EADStyle::None); }
    bool HasCached(EADStyle adStyle) const { return mHasInitSDK && HasCachedByStyle(adStyle); }
    bool HasCachedByStyle(EADStyle style) const;
    std::optional<ADMgrInfo> TryGetOneAD(EADSDKType sdkType, EADStyle style) const;
    EADStyle GetADStyle(EADSDKType sdkType) const;

    bool ShowADByADType(EADSDKType sdkType);
    /// Shows the first ready advert of that style, or else tries once more a second later.
    void ADShowBase(EADStyle style);
    void ADForceClose(EADSDKType sdkType);

    Event OnADLoadOk, OnADLoadFail, OnADShow, OnADClose, OnADComplete, OnADClicked, OnADSkiped;
    /// In the order of the configuration, repeats included.
    std::vector<EADSDKType> mAllADType;

private:
    void Start() override;
    /// Empty for a voice host, which is left to configure itself, and for any other name, which makes nothing.
    static Ref<CADManagerBase> CreateADMgrGameobjectByType(const std::string& className);
    Ref<IADManager> AdapterOf(EADSDKType sdkType) const;
    void ShowFirstCached(EADStyle style);

    std::map<EADSDKType, ADMgrInfo> mAdMgrDic;
    bool mHasInitSDK = false;
    int64_t id_gen = 1;
};
