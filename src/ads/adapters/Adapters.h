/*
 * Gives each network and kind a class of its own by passing the class and its type to the
 * `CADManager` template; the bodies stay empty. Being separate types, they have names and
 * `Instance` functions that `AdapterClasses` can list. A new one also needs an enumerator, a row
 * in each table and a place in that list.
 */
#pragma once

#include "ads/adapters/CADManager.h"

// One class for each network and kind. What tells them apart is their rows in AdapterSpec.cpp and
// platform/adverts/AdvertSlots.cpp.

class CSJRewardADMgr final : public CADManager<CSJRewardADMgr, EADSDKType::CSJReward> {};
class CSJFullscreenADMgr final : public CADManager<CSJFullscreenADMgr, EADSDKType::CSJFullscreen> {};
class CSJNewInterstitialADMgr final : public CADManager<CSJNewInterstitialADMgr, EADSDKType::CSJNewInterstitial> {};
class CSJBannerADMgr final : public CADManager<CSJBannerADMgr, EADSDKType::CSJBanner> {};
class CSJInterstitialADMgr final : public CADManager<CSJInterstitialADMgr, EADSDKType::CSJInterstitial> {};

class GDTRewardADMgr final : public CADManager<GDTRewardADMgr, EADSDKType::GDTReward> {};
// The style in its row is `FullScreenVideo`, not `Interstitial`; the same holds for
// `ADLatticeInterstitialADMgr`.
class GDTInterADMgr final : public CADManager<GDTInterADMgr, EADSDKType::GDTInter> {};
class GDTBannerADMgr final : public CADManager<GDTBannerADMgr, EADSDKType::GDTBanner> {};

class LGRewardADMgr final : public CADManager<LGRewardADMgr, EADSDKType::LGReward> {};
class LGFullscreenADMgr final : public CADManager<LGFullscreenADMgr, EADSDKType::LGFullscreen> {};

class ADLatticeInterstitialADMgr final : public CADManager<ADLatticeInterstitialADMgr, EADSDKType::ADLatticeInter> {};
class ADLatticeVideoADMgr final : public CADManager<ADLatticeVideoADMgr, EADSDKType::ADLatticeVideo> {};
class ADLatticeBannerADMgr final : public CADManager<ADLatticeBannerADMgr, EADSDKType::ADLatticeBanner> {};

// The VistaAd rows share the `lattice` prefix with the ADLattice ones, so both families read their
// built-in keys from the same settings.
class VistaAdInterstitialADMgr final : public CADManager<VistaAdInterstitialADMgr, EADSDKType::VistaAdInter> {};
class VistaAdVideoADMgr final : public CADManager<VistaAdVideoADMgr, EADSDKType::VistaAdVideo> {};
class VistaAdBannerADMgr final : public CADManager<VistaAdBannerADMgr, EADSDKType::VistaAdBanner> {};
class VistaAdFullscreenMgr final : public CADManager<VistaAdFullscreenMgr, EADSDKType::VistaAdFull> {};

// The four AT classes keep the application id and the key apart, so `Set` accepts "SetAPPID" for
// them alone.
class ATRewardADMgr final : public CADManager<ATRewardADMgr, EADSDKType::ATReward> {};
class ATBannerADMgr final : public CADManager<ATBannerADMgr, EADSDKType::ATBanner> {};
class ATInterADMgr final : public CADManager<ATInterADMgr, EADSDKType::ATInter> {};
class ATSplashADMgr final : public CADManager<ATSplashADMgr, EADSDKType::ATSplash> {};
