#include "ads/AdMgrHelper.h"

#include "ads/ADMgr.h"
#include "ads/adapters/AdapterClasses.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/ports/Reporter.h"
#include "core/time/LogicTime.h"
#include "engine/base/Log.h"

namespace {

using Type = EADSDKType;
using Config = ConfigDyncmicClient;
using Logic::Utils::GetTimestampSeconds;

/// A rewarded video that has not closed by then is taken for lost, with its actions: no network's video runs so long.
constexpr int64_t kLostVideoSeconds = 180;

/// Where one kind of advert comes from: its switch, its order of network tags and the adapter behind each tag.
struct Supply {
    bool Config::* enabled;
    std::vector<std::string> Config::* order;
    std::map<std::string, Type> adapters;
};

// clang-format off
const std::map<int, Supply> kSupplies = {
    {ADKind::Banner, {&Config::EnableADBanner, &Config::OrderADBanner,
        {{"CSJ", Type::CSJBanner}, {"GDT", Type::GDTBanner}, {"MOrrin", Type::ADLatticeBanner},
         {"AT", Type::ATBanner}, {"MTamsk", Type::VistaAdBanner}}}},
    {ADKind::FullScreen, {&Config::EnableADFullScreen, &Config::OrderADFullScreen,
        {{"CSJ", Type::CSJFullscreen}, {"GDT", Type::GDTInter}, {"MOrrin", Type::ADLatticeInter},
         {"AT", Type::ATInter}, {"MTamsk", Type::VistaAdFull}}}},
    {ADKind::Reward, {&Config::EnableADReward, &Config::OrderADReward,
        {{"CSJ", Type::CSJReward}, {"GDT", Type::GDTReward}, {"MOrrin", Type::ADLatticeVideo},
         {"AT", Type::ATReward}, {"MTamsk", Type::VistaAdVideo}}}},
    {ADKind::Interstitial, {&Config::EnableADInterstitial, &Config::OrderADInterstitial,
        {{"CSJ", Type::CSJInterstitial}, {"GDT", Type::GDTInter}, {"CSJNEW", Type::CSJNewInterstitial},
         {"AT", Type::ATInter}, {"MTamsk", Type::VistaAdInter}}}},
    {ADKind::Splash, {&Config::EnableADSplash, &Config::OrderADSplash, {{"AT", Type::ATSplash}}}},
};
// clang-format on

struct Actions {
    Action mSuccessCall, mdFailCall, mShowCall, mCloseCall, mSkipCall;
};

struct State {
    Ref<ADMgr> hasInit; ///< The manager whose events are heard.
    int AD_HANDLE = 0;

    Actions latest;
    /// The rewarded video on screen, whose actions nothing else may touch.
    Type video = Type::None;
    Actions ofVideo;
    int64_t videoSince = 0;
    /// Networks whose video was dropped, by when that was. Until its close arrives, or as long again as it was given,
    /// a network's events are that video's: they pay nothing, free no slot, and no new video is taken from it.
    std::map<Type, int64_t> dropped;

    int64_t timeFullStamp = 0;
    int64_t timeInterStamp = 0;
    int64_t timeBannerStamp = 0;
    bool closeBanner = false;
} state;

bool IsDropped(Type type) {
    const auto found = state.dropped.find(type);
    if (found == state.dropped.end()) return false;
    if (GetTimestampSeconds() - found->second < kLostVideoSeconds) return true;
    state.dropped.erase(found);
    return false;
}

Actions& ActionsOf(Type type) {
    static Actions none;
    if (IsDropped(type)) return none = {};
    return type == state.video ? state.ofVideo : state.latest;
}

void RunOnce(Action& action) {
    std::exchange(action, nullptr)();
}

bool IsOneOf(Type type, std::initializer_list<Type> types) {
    return std::ranges::find(types, type) != types.end();
}

std::string_view PrefixOf(Type type) {
    if (AdMgrHelper::IsBannerType(type)) return "ADBanner_";
    if (AdMgrHelper::IsFullScreenType(type)) return "ADFullScreen_";
    if (AdMgrHelper::IsRewardType(type)) return "ADReward_";
    if (AdMgrHelper::IsSplashType(type)) return "ADSplash_";
    if (AdMgrHelper::IsInterType(type)) return "ADInter_";
    return {};
}

void DottingReport(Type type, std::string_view action) {
    const std::string_view prefix = PrefixOf(type);
    if (!prefix.empty()) Reporter::Event(fmt::format("ev_{}{}_{}", prefix, NameOf(type), action));
}

/// Starts a new interval when the last one is over.
bool PassInterval(int64_t& stamp, int seconds) {
    if (GetTimestampSeconds() - stamp < seconds) return false;
    stamp = GetTimestampSeconds();
    return true;
}

bool Timewait(int kind) {
    const Config& config = Config::ins;
    if (config.TestAD != 0) return true;
    switch (kind) {
        case ADKind::Banner:
            if (state.closeBanner && AdMgrHelper::hadSwtichScene) {
                state.closeBanner = !PassInterval(state.timeBannerStamp, config.VistaBannerADInterval);
            }
            return !state.closeBanner;
        case ADKind::FullScreen: return PassInterval(state.timeFullStamp, config.VistaFullScreenADInterval);
        case ADKind::Interstitial: return PassInterval(state.timeInterStamp, config.VistaInterADInterval);
        default: return kind == ADKind::Reward;
    }
}

/// The type that went on screen, or `None`. Each network on the way that has nothing ready is asked to load.
Type ShowFirstReady(int kind) {
    const Supply& supply = kSupplies.at(kind);
    if (!(Config::ins.*supply.enabled)) return Type::None;
    for (const std::string& tag : Config::ins.*supply.order) {
        if (!supply.adapters.contains(tag)) continue;
        const Type type = supply.adapters.at(tag);
        if (IsDropped(type)) continue;
        const auto adapter = AdapterClassOf(type).instance();
        if (adapter->HasCached()) {
            DottingReport(type, "Request");
            if (adapter->ADShow()) return type;
        } else if (const auto manager = ADMgr::Instance()) {
            manager->LoadAD(type, ADMgr::RandomUser(), false);
        }
    }
    return Type::None;
}

void ForgetVideo(std::string_view why) {
    engine::Log::Warning("The rewarded video of {} {}; its actions are dropped", NameOf(state.video), why);
    state.dropped[state.video] = GetTimestampSeconds();
    state.video = Type::None;
    state.ofVideo = {};
}

/// The video's actions never stand in the shared place, so that no other advert's events run them.
bool ShowReward(const Actions& asked) {
    if (state.video != Type::None && GetTimestampSeconds() - state.videoSince >= kLostVideoSeconds) {
        ForgetVideo("never closed");
    }
    if (state.video != Type::None) return false;
    state.video = ShowFirstReady(ADKind::Reward);
    if (state.video == Type::None) return false;
    state.ofVideo = asked;
    state.videoSince = GetTimestampSeconds();
    return true;
}

bool HasEarnedQuiet() {
    return LocalDB::GetRewardVideoCount() >= Config::ins.CloseADNumber ||
           LocalDB::GetDayCloseAD() >= Config::ins.CloseADPrice;
}

/// A refusal keeps no action, so that the next advert's events cannot run it in place of those of the advert that
/// is still on screen.
bool ShowADGeneral(int kind, const Actions& asked) {
    if (!Timewait(kind) || !kSupplies.contains(kind)) return false;
    if (kind == ADKind::Reward) return ShowReward(asked);
    if (HasEarnedQuiet() || ShowFirstReady(kind) == Type::None) return false;
    state.latest = asked;
    return true;
}

void HandleAdComplete(Type type) {
    const Action success = std::exchange(ActionsOf(type).mSuccessCall, nullptr);
    // The video counts even when the action's owner has gone meanwhile.
    if (success == Action() || !AdMgrHelper::IsRewardType(type)) return;
    LocalDB::SetRewardVideoCount(LocalDB::GetRewardVideoCount() + 1);
    LocalDB::SetDayRewardVideoNum(LocalDB::GetDayRewardVideoNum() + 1);
    success();
}

void OnAdComplete(Type type) {
    if (state.AD_HANDLE == 0) HandleAdComplete(type);
}

void OnAdClose(Type type) {
    if (IsDropped(type)) {
        state.dropped.erase(type); // The dropped video's own, late.
        return;
    }
    const Action close = std::exchange(ActionsOf(type).mCloseCall, nullptr);
    if (type == state.video) state.video = Type::None;
    close();
    if (type == Type::VistaAdBanner) {
        state.closeBanner = true;
        AdMgrHelper::hadSwtichScene = false;
    }
}

} // namespace

void AdMgrHelper::Init() {
    if (state.hasInit) return;
    const auto manager = ADMgr::Instance();
    const int64_t now = GetTimestampSeconds();
    state = {.hasInit = manager, .timeFullStamp = now, .timeInterStamp = now, .timeBannerStamp = now};

    const auto on = [&](ADMgr::Event& event, std::string_view step, void (*handle)(Type) = nullptr) {
        event.Add(manager, [=](Type type, const std::string&) {
            if (handle) handle(type);
            DottingReport(type, step);
        });
    };
    on(manager->OnADComplete, "Complete", OnAdComplete);
    on(manager->OnADClose, "Close", OnAdClose);
    on(manager->OnADClicked, "Click");
    on(manager->OnADShow, "Show", [](Type type) { RunOnce(ActionsOf(type).mShowCall); });
    on(manager->OnADSkiped, "Skip", [](Type type) { RunOnce(ActionsOf(type).mSkipCall); });
    on(manager->OnADLoadOk, "LoadOk");
    on(manager->OnADLoadFail, "LoadFail");
}

void AdMgrHelper::PlugIn() {
    AdRequests::PlugIn({.show = &ShowAD, .showBanner = &ShowBanner, .sceneSwitched = [] { hadSwtichScene = true; }});
}

bool AdMgrHelper::ShowAD(int type, Action successCall, Action failCall, Action showCall, Action closeCall,
                         Action skipCall) {
    state.AD_HANDLE = 0;
    return ShowADGeneral(type, {successCall, failCall, showCall, closeCall, skipCall});
}

bool AdMgrHelper::ShowBanner() {
    return ShowFirstReady(ADKind::Banner) != Type::None;
}

void AdMgrHelper::SwitchAdHandle(int handle) {
    state.AD_HANDLE = handle;
}

void AdMgrHelper::HandleShowFailed(EADSDKType type) {
    if (type == state.video) ForgetVideo("failed to show");
}

void AdMgrHelper::HandleAdFail(EADSDKType type, const std::string& /*data*/) {
    RunOnce(ActionsOf(type).mdFailCall);
}

bool AdMgrHelper::IsRewardType(EADSDKType type) {
    using enum EADSDKType;
    return IsOneOf(type, {GADReward, LGReward, FBReward, CSJReward, ADLatticeVideo, IronSourceVideo, GDTReward,
                          VistaAdVideo, ATReward});
}

bool AdMgrHelper::IsBannerType(EADSDKType type) {
    using enum EADSDKType;
    return IsOneOf(type, {GADBanner, FBBanner, CSJBanner, ADLatticeBanner, GDTBanner, VistaAdBanner, ATBanner});
}

bool AdMgrHelper::IsFullScreenType(EADSDKType type) {
    using enum EADSDKType;
    return IsOneOf(type, {GADInterstitial, LGFullscreen, FBInterstitial, CSJFullscreen, ADLatticeInter,
                          IronSourceInterstitial, GDTInter, VistaAdFull, ATInter});
}

bool AdMgrHelper::IsInterType(EADSDKType type) {
    using enum EADSDKType;
    return IsOneOf(type, {GADInterstitial, FBInterstitial, CSJInterstitial, CSJNewInterstitial, IronSourceInterstitial,
                          GDTInter, VistaAdInter, ATInter});
}

bool AdMgrHelper::IsSplashType(EADSDKType type) {
    return type == Type::ATSplash;
}
