#pragma once

#include <cstdint>
#include <string_view>

/// Names an adapter: the hundreds are the network, the units its kind of advert. FB and IronSource have no adapter.
// clang-format off
enum class EADSDKType : int32_t {
    None = -1,
    GADReward = 101, GADInterstitial, GADBanner,
    LGReward = 201, LGFullscreen,
    FBReward = 301, FBInterstitial, FBBanner,
    CSJReward = 401, CSJFullscreen, CSJBanner, CSJInterstitial, CSJNewInterstitial,
    ADLatticeInter = 501, ADLatticeVideo, ADLatticeBanner,
    IronSourceInterstitial = 601, IronSourceVideo,
    GDTReward = 701, GDTInter, GDTBanner,
    VistaAdInter = 801, VistaAdVideo, VistaAdBanner, VistaAdFull,
    ATReward = 901, ATBanner, ATInter, ATSplash,
};
// clang-format on

/// The kind of advert that an adapter serves.
enum class EADStyle : int32_t { None = -1, Banner, Interstitial, RewardVideo, FullScreenVideo, Splash };

/// The enumerator's spelling, which analytics events carry.
std::string_view NameOf(EADSDKType type);
