/*
 * Keeps the differences between adapters as compile-time rows, one for each type, and finds a row
 * by its type. The rows are put together from the trait sets, event texts and log texts above
 * them, so a change to one of those reaches each row that names it. `CADManager.cpp` tests the
 * traits to choose how to bind, load and show, and fills the adapter's object name into the log
 * texts.
 */
#include "ads/adapters/AdapterSpec.h"

#include <algorithm>
#include <stdexcept>

namespace {

using enum AdapterSpec::Trait;
using Type = EADSDKType;
using Style = EADStyle;
using Texts = AdapterSpec::EventTexts;
using Logs = AdapterSpec::LogTexts;

// Goes to the network as the last argument of `bind` for CSJReward and both LG rows; the other CSJ
// rows send the studio name. A row with `{}` in that place makes `Bind` leave the argument out
// altogether.
constexpr std::string_view kGameName = "星野集结";
constexpr std::string_view kStudioName = "晨曦工坊";

// Shared by CSJFullscreen, CSJNewInterstitial and both LG rows. CSJReward lists its traits by
// itself because it must not have `kSkipCompletes`: there a skipped video does not count as a
// completed one.
constexpr int kSkippableVideo = kWaryInit | kLoadsWithMode | kRequestsReward | kSkipCompletes;
// Common to the four AT rows, banner and splash included. `kTwoKeys` also changes what the setters
// mean: the key goes to `APPKEY`, and the application id has a setter of its own.
constexpr int kAT = kTwoKeys | kShowsOrLoads | kRequestsReward;

// The texts are given by position: shown, closed, completed, load failed. They are all of one
// type, so two that change places still compile and go out with the wrong event.
constexpr Texts kVideoTexts{"ADVIDEO_SHOW", "ADVIDEO_CLOSE", "ADVideoComplete", "ADVideoLoadFail"};
// Only a close has a text. With `loadFailed` empty, a failed load of CSJBanner or a GDT advert
// carries the network's message.
constexpr Texts kBareTexts{.closed = "ADVIDEO_CLOSE"};
constexpr Texts kShowAndCloseTexts{"ADVIDEO_SHOW", "ADVIDEO_CLOSE"};

// The braces are filled in at run time by `WithName`, so a log text may hold one `{}` or none; a
// second would have no argument and make the formatting throw.
constexpr std::string_view kLoadAd = "{} loadAd";
constexpr std::string_view kReadyError = "{}[HasCachedAll] error: ";

// Leaves `load` and `show` empty, so CSJ adapters announce neither call. The text for a failed
// start has no `{}` and reads the same for each of them, while the one for a failed ready check
// comes from the row. A failed show keeps the default text.
constexpr Logs CSJLogs(std::string_view readyError) {
    return {.initError = "[TTADMgr] init sdk fail: ", .loadError = "{}ADLoad Error: ", .readyError = readyError};
}

// Takes only the show text from the row, since the two LG adapters word it differently.
// `loadError` and `showError` are not named here and keep the defaults from `LogTexts`.
constexpr Logs LGLogs(std::string_view show) {
    return {.load = "{} ADLoad:", .show = show, .initError = "{} init sdk fail: ", .readyError = kReadyError};
}

// clang-format off
constexpr AdapterSpec kSpecs[] = {
    {Type::CSJReward, Style::RewardVideo, "csj", kGameName,
     kWaryInit | kLoadsWithMode | kLoadsWithUser | kRequestsReward, kVideoTexts,
     CSJLogs("[CSJ Reward HasCachedAll] error: ")},
    {Type::CSJFullscreen, Style::FullScreenVideo, "csj", kStudioName, kSkippableVideo, kVideoTexts,
     CSJLogs("[CSJ FullScreen HasCachedAll] error: ")},
    {Type::CSJNewInterstitial, Style::Interstitial, "csj", kStudioName, kSkippableVideo, kVideoTexts,
     CSJLogs("[CSJ FullScreen HasCachedAll] error: ")},
    {Type::CSJBanner, Style::Banner, "csj", kStudioName, kWaryInit | kRaisesLoadOk, kBareTexts, CSJLogs(kReadyError)},
    {Type::CSJInterstitial, Style::Interstitial, "csj", kStudioName, kWaryInit | kRaisesLoadOk,
     {"", "ADVIDEO_CLOSE", "ADVideoComplete", "TTInteractionLoadFail"},
     CSJLogs("[CSJ Interaction HasCachedAll] error: ")},

    {Type::GDTReward, Style::RewardVideo, "gdt", "TEST", kLoadsWithUser | kRaisesLoadOk, kBareTexts,
     {.readyError = kReadyError}},
    {Type::GDTInter, Style::FullScreenVideo, "gdt", "TEST", kRaisesLoadOk, kBareTexts, {.readyError = kReadyError}},
    {Type::GDTBanner, Style::Banner, "gdt", "TEST", kRaisesLoadOk, kBareTexts, {.readyError = kReadyError}},

    {Type::LGReward, Style::RewardVideo, "lg", kGameName, kSkippableVideo | kLoadsWithUser | kRaisesLoadOk,
     kVideoTexts, LGLogs("LG Reward ADShow:")},
    {Type::LGFullscreen, Style::FullScreenVideo, "lg", kGameName, kSkippableVideo | kRaisesLoadOk,
     kVideoTexts, LGLogs("LG Full ADShow")},

    {Type::ADLatticeInter, Style::FullScreenVideo, "lattice", {}, kShowsOrLoads | kRequestsReward | kAlwaysLogsInit,
     kVideoTexts, {kLoadAd, "Adlattice adShowInterstitialAd"},
     {"ADLattice FullADLoadOk:", "ADLattice FullADVideoShow", "ADLattice FullADVideoClicked",
      "ADLattice FullADVideoClose", "ADLattice FullADVideoComplete"}},
    {Type::ADLatticeVideo, Style::RewardVideo, "lattice", {}, kShowsOrLoads | kRequestsReward,
     kVideoTexts, {kLoadAd, kLoadAd},
     {"ADLattice Reward LoadOk Msg:", "ADLattice Reward VideoShow", "ADLattice Reward VideoClicked",
      "ADLattice ADVideoClose", "ADLattice Reward VideoComplete"}},
    {Type::ADLatticeBanner, Style::Banner, "lattice", {}, kRaisesLoadOk | kSilentClose, kVideoTexts,
     {.load = kLoadAd, .show = "Adlattice adShowBanner", .loadError = "{}ADLoad Error: ", .readyError = kReadyError}},

    {Type::VistaAdInter, Style::Interstitial, "lattice", {}, kShowsOrLoads | kOnePlacement, kShowAndCloseTexts,
     {"VistaAdInterADMgr loadAd", kLoadAd, "VistaAdInterADMgr init error: ", "VistaAdInterADMgr ADLoad Error: ",
      "VistaAdInterADMgr ADShow Error:", "VistaAdInterADMgr HasCached Error:"},
     {{}, "VistaAd inter VideoShow", "VistaAd Inter Clicked", "VistaAd InterAdClosed"}},
    {Type::VistaAdVideo, Style::RewardVideo, "lattice", {}, kShowsOrLoads | kRequestsReward,
     kVideoTexts, {kLoadAd, kLoadAd},
     {"VistaAd Reward LoadOk Msg:", "VistaAd Reward VideoShow", "VistaAd Reward VideoClicked", "VistaAd ADVideoClose",
      "VistaAd Reward VideoComplete"}},
    {Type::VistaAdBanner, Style::Banner, "lattice", {}, kShowsOrLoads | kOnePlacement | kLimitedCloses,
     kShowAndCloseTexts, {kLoadAd, "{} Vista BannerAd show"},
     {{}, "VistaAd Banner VideoShow", "VistaAd Banner Clicked", "VistaAd BannerAdClosed"}},
    {Type::VistaAdFull, Style::FullScreenVideo, "lattice", {}, kShowsOrLoads,
     kVideoTexts, {kLoadAd, kLoadAd}, {.closed = "VistaAd FullAdClosed"}},

    {Type::ATReward, Style::RewardVideo, "at", {}, kAT, kVideoTexts, {kLoadAd, kLoadAd},
     {"ATAd Reward LoadOk Msg:", "ATAd Reward VideoShow", "ATAd Reward VideoClicked", "ATAd ADVideoClose",
      "ATAd Reward VideoComplete"}},
    {Type::ATBanner, Style::Banner, "at", {}, kAT,
     {"ADBANNER_SHOW", "ADBANNER_CLOSE", "ADBannerComplete", "ADBannerLoadFail"}, {kLoadAd, kLoadAd},
     {"ATAd Banner LoadOk Msg:", "ATAd Banner BannerShow", "ATAd Banner BannerClicked", "ATAd BannerClose",
      "ATAd Banner BannerComplete"}},
    {Type::ATInter, Style::Interstitial, "at", {}, kAT,
     {"ADVIDEO_SHOW", "ADINTER_CLOSE", "ADInterComplete", "ADInterLoadFail"}, {kLoadAd, kLoadAd},
     {"ATAd Inter LoadOk Msg:", "ATAd Inter InterShow", "ATAd Inter InterClicked", "ATAd InterClose",
      "ATAd Inter InterComplete"}},
    {Type::ATSplash, Style::Splash, "at", {}, kAT,
     {"ADSPLASH_SHOW", "ADSPLASH_CLOSE", "ADSplashComplete", "ADSplashLoadFail"}, {kLoadAd, kLoadAd},
     {"ATAd Splash LoadOk Msg:", "ATAd Splash SplashShow", "ATAd Splash SplashClicked", "ATAd SplashClose",
      "ATAd Splash SplashComplete"}},

    {Type::GADReward, Style::RewardVideo, "gad", {}, kOnePlacement},
    {Type::GADInterstitial, Style::FullScreenVideo, "gad", {}, kOnePlacement},
    {Type::GADBanner, Style::Banner, "gad", {}, kOnePlacement},
};
// clang-format on

} // namespace

// Scans the rows in order and compares only their `type`. The first match wins, so a second row of
// the same type would never be reached. The reference points into static data and stays valid
// throughout the run. FBReward, for example, has an enumerator but no row, so asking for it
// throws.
const AdapterSpec& AdapterSpec::Of(EADSDKType type) {
    const auto found = std::ranges::find(kSpecs, type, &AdapterSpec::type);
    if (found == std::end(kSpecs)) throw std::invalid_argument("no adapter of that type");
    return *found;
}
