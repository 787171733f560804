/*
 * Spells out each adapter type through a single switch, so the text that goes to analytics does
 * not depend on the enum's numbers. A new enumerator needs its own case here, as nothing derives
 * the text from the enum. The views refer to string literals, so a caller may keep one for as long
 * as the program runs.
 */
#include "ads/EADSDKType.h"

std::string_view NameOf(EADSDKType type) {
    switch (type) {
        case EADSDKType::None: return "None";
        case EADSDKType::GADReward: return "GADReward";
        case EADSDKType::GADInterstitial: return "GADInterstitial";
        case EADSDKType::GADBanner: return "GADBanner";
        case EADSDKType::LGReward: return "LGReward";
        case EADSDKType::LGFullscreen: return "LGFullscreen";
        case EADSDKType::FBReward: return "FBReward";
        case EADSDKType::FBInterstitial: return "FBInterstitial";
        case EADSDKType::FBBanner: return "FBBanner";
        case EADSDKType::CSJReward: return "CSJReward";
        case EADSDKType::CSJFullscreen: return "CSJFullscreen";
        case EADSDKType::CSJBanner: return "CSJBanner";
        case EADSDKType::CSJInterstitial: return "CSJInterstitial";
        case EADSDKType::CSJNewInterstitial: return "CSJNewInterstitial";
        case EADSDKType::ADLatticeInter: return "ADLatticeInter";
        case EADSDKType::ADLatticeVideo: return "ADLatticeVideo";
        case EADSDKType::ADLatticeBanner: return "ADLatticeBanner";
        case EADSDKType::IronSourceInterstitial: return "IronSourceInterstitial";
        case EADSDKType::IronSourceVideo: return "IronSourceVideo";
        case EADSDKType::GDTReward: return "GDTReward";
        case EADSDKType::GDTInter: return "GDTInter";
        case EADSDKType::GDTBanner: return "GDTBanner";
        case EADSDKType::VistaAdInter: return "VistaAdInter";
        case EADSDKType::VistaAdVideo: return "VistaAdVideo";
        case EADSDKType::VistaAdBanner: return "VistaAdBanner";
        case EADSDKType::VistaAdFull: return "VistaAdFull";
        case EADSDKType::ATReward: return "ATReward";
        case EADSDKType::ATBanner: return "ATBanner";
        case EADSDKType::ATInter: return "ATInter";
        case EADSDKType::ATSplash: return "ATSplash";
    }
    // Reached only by a number that has no enumerator, such as 999 cast to the type. The result is
    // then an empty view, whereas `None` gives the text "None".
    return {};
}
