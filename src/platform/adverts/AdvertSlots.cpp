/*
 * Holds the table that ties each advert object to its network class, its calls and its messages,
 * and gives the rest of the program two ways in: the whole table, or one row by object name.
 * `AdvertStandIn` registers the calls of each row with the bridge and answers through
 * `AdvertSlot::Send`. The table is a compile-time constant, so spans, references and pointers into
 * it stay valid as long as the program runs.
 */
#include "platform/adverts/AdvertSlots.h"

#include <algorithm>

#include "platform/bridge/Bridge.h"

namespace {

using namespace AdvertClass;
using enum AdvertFormat;

// clang-format off
constexpr AdvertMessages kPlain{"OnADLoadOk", "OnADLoadFail", "OnADShow", "OnADClicked", "OnADComplete", "OnADClose"};
// The fields are filled by position. `skipped` is the seventh, so the six of `kPlain` are repeated
// before it; `showFailed` and `initResult` after it stay empty, as `skipped` itself does in
// `kPlain`.
constexpr AdvertMessages kPlainWithSkip{
    kPlain.loaded, kPlain.loadFailed, kPlain.shown, kPlain.clicked, kPlain.completed, kPlain.closed, "OnADSkiped"};

constexpr AdvertSlot kSlots[] = {
    {"CSJRewardADMgr", kCSJ, Rewarded,
     {"loadAd", "showAd", "hasCachedFinished", {}, true},
     {"TTADLoadOk", "TTADLoadFail", "TTADVideoShow", "TTADClicked", "TTADVideoComplete", "TTADVideoClose"}},
    {"CSJFullscreenADMgr", kCSJ, Video,
     {"loadFullScreenAd", "showFullScreenAd", "hasFullScreenCachedFinished", {}, true},
     {"TTFullADLoadOk", "TTFullADLoadFail", "TTFullADVideoShow", "TTFullADVideoClicked", "TTFullADVideoComplete",
      "TTFullADVideoClose", "TTFullADVideoSkip"}},
    {"CSJNewInterstitialADMgr", kCSJ, Video,
     {"loadFullScreenAd", "showFullScreenAd", "hasFullScreenCachedFinished", {}, true},
     {"TTNewInterADLoadOk", "TTNewInterADLoadFail", "TTNewInterADVideoShow", "TTNewInterADVideoClicked",
      "TTNewInterADVideoComplete", "TTNewInterADVideoClose", "TTNewInterADVideoSkip"}},
    {"CSJBannerADMgr", kCSJ, Banner,
     {"loadBanner", "showBanner", "hasBannerCachedFinished", "closeBanner"}, kPlain},
    {"CSJInterstitialADMgr", kCSJ, Still,
     {"loadInteraction", "showInteractionAd", "hasInteractionFinished"},
     {"TTInteractionLoadOk", "TTInteractionLoadFail", "TTInteractionShowed", "TTInteractionOnClicked",
      "TTInteractionRenderSuccess", "TTInteractionClosed"}},

    {"GDTRewardADMgr", kGDT, Rewarded,
     {"loadRewardAd", "showRewardAd", "hasCachedFinished"}, kPlain},
    {"GDTInterADMgr", kGDT, Video,
     {"loadInter", "showInter", "hasInterCachedFinished"}, kPlain},
    {"GDTBannerADMgr", kGDT, Banner,
     {"loadBanner", "showBanner", "hasBannerCachedFinished", "closeBanner"}, kPlain},

    {"LGRewardADMgr", kLG, Rewarded,
     {"loadVideoAd", "showVideoAd", "hasVideoCachedFinished", {}, true}, kPlainWithSkip},
    {"LGFullscreenADMgr", kLG, Video,
     {"loadFullScreenAd", "showFullScreenAd", "hasFullScreenCachedFinished", {}, true}, kPlainWithSkip},

    {"ADLatticeInterstitialADMgr", kADLattice, Video,
     {"adLoadInterstitialAd", "adShowInterstitialAd", "hasInterstitialCachedFinished"},
     {"AdInterstitialLoaded", "AdInterstitialLoadFailed", "AdInterstitialShow", "AdInterstitialClick",
      "AdInterstitialComplete", "AdInterstitialClosed", {}, "AdInterstitialShowFail", "AdLatticeInitResult"}},
    {"ADLatticeVideoADMgr", kADLattice, Rewarded,
     {"adLoadVideoAd", "adShowVideoAd", "hasVideoAdCachedFinished"},
     {"AdLatticeVideoAdLoaded", "AdLatticeVideoAdFailed", "AdLatticeVideoAdShow", "AdLatticeVideoAdClick",
      "AdLatticeVideoAdComplete", "AdLatticeVideoAdClosed", {}, "AdLatticeVideoAdShowFail", "AdLatticeInitResult"}},
    {"ADLatticeBannerADMgr", kADLattice, Banner,
     {"adLoadBanner", "adShowBanner", "hasBannerCachedFinished"}, kPlain},

    {"VistaAdInterstitialADMgr", kVistaAd, Still,
     {"adLoadInterAd", "adShowInterAd", "hasInterAdCachedFinished"},
     {{}, "VistaAdInterAdShowFail", "VistaAdInterAdShow", "VistaAdInterAdClick", {}, "VistaAdInterAdClosed"}},
    {"VistaAdVideoADMgr", kVistaAd, Rewarded,
     {"adLoadVideoAd", "adShowVideoAd", "hasVideoAdCachedFinished"},
     {"VistaAdVideoAdLoaded", "VistaAdVideoAdFailed", "VistaAdVideoAdShow", "VistaAdVideoAdClick",
      "VistaAdVideoAdComplete", "VistaAdVideoAdClosed", {}, "VistaAdVideoAdShowFail", "VistaAdInitResult"}},
    {"VistaAdBannerADMgr", kVistaAd, Banner,
     {"adLoadBannerAd", "adShowBannerAd", "hasBannerAdCachedFinished"},
     {{}, "VistaAdBannerAdShowFail", "VistaAdBannerAdShow", "VistaAdBannerAdClick", {}, "VistaAdBannerAdClosed"}},
    {"VistaAdFullscreenMgr", kVistaAd, Video,
     {"adLoadFullAd", "adShowFullAd", "hasFullAdCachedFinished"},
     {"VistaAdFullAdLoaded", "VistaAdFullAdFailed", "VistaAdFullAdShow", "VistaAdFullAdClick", {},
      "VistaAdFullAdClosed", "VistaAdFullAdSkip", {}, "VistaFullAdInitResult"}},

    {"ATRewardADMgr", kAT, Rewarded,
     {"loadRewardVideo", "showRewardVideo", "hasRewardVideoCachedFinished"},
     {"ATRewardVideoLoaded", "ATRewardVideoFailed", "ATRewardVideoShow", "ATRewardVideoClick", "ATRewardVideoComplete",
      "ATRewardVideoClosed", {}, "ATRewardVideoPlayFailed", "ATRewardVideoInitResult"}},
    {"ATBannerADMgr", kAT, Banner,
     {"loadBanner", "showBanner", "hasBannerCachedFinished"},
     {"ATBannerLoaded", "ATBannerFailed", "ATBannerShow", "ATBannerClicked", "ATBannerComplete", "ATBannerClose", {},
      "ATBannerShowFail", "ATBannerInitResult"}},
    {"ATInterADMgr", kAT, Video,
     {"loadInter", "showInter", "hasInterCachedFinished"},
     {"ATInterLoaded", "ATInterFailed", "ATInterShow", "ATInterClicked", "ATInterComplete", "ATInterClose", {},
      "ATInterShowFail", "ATInterInitResult"}},
    {"ATSplashADMgr", kAT, Video,
     {"loadSplash", "showSplash", "hasSplashCachedFinished"},
     {"ATSplashLoaded", "ATSplashFailed", "ATSplashShow", "ATSplashClick", "ATSplashComplete", "ATSplashClosed", {},
      "ATSplashShowFail", "ATSplashInitResult"}},
};
// clang-format on

} // namespace

// Skipping an empty name here lets callers send optional messages without asking. When a
// `VistaAdInterstitialADMgr` load succeeds, `loaded` is empty, so nothing goes out, and the game
// can learn of it through the `ready` call.
void AdvertSlot::Send(std::string_view message, std::string_view text) const {
    if (!message.empty()) Bridge::SendMessage(std::string(object), std::string(message), std::string(text));
}

std::span<const AdvertSlot> AdvertSlots() {
    return kSlots;
}

// Compares whole names, case included, row by row: `GDTInterADMgr` is found, `GDTInter` gives
// null.
const AdvertSlot* FindAdvertSlot(std::string_view object) {
    const auto found = std::ranges::find(kSlots, object, &AdvertSlot::object);
    // Searching an array yields a plain pointer, so a match can be returned as it is, while the
    // end pointer has to become null.
    return found == std::end(kSlots) ? nullptr : found;
}
