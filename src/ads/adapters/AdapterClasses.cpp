/*
 * Builds one table that pairs an adapter class's name and type with a way to reach its instance,
 * and searches it by type. The template arguments in `AdapterClasses` are the sole source of rows,
 * so a class left out there cannot be found.
 */
#include "ads/adapters/AdapterClasses.h"

#include "ads/adapters/Adapters.h"
#include "ads/adapters/GADAdapters.h"

namespace {

template <class T>
AdapterClass ClassOf() {
    // The lambda captures nothing, so it converts to a plain function pointer, and building the
    // table makes no adapter.
    return {SimpleClassName(typeid(T)), T::kType, []() -> Ref<CADManagerBase> { return T::Instance(); }};
}

template <class... T>
std::vector<AdapterClass> ClassesOf() {
    return {ClassOf<T>()...};
}

} // namespace

const std::vector<AdapterClass>& AdapterClasses() {
    // Built on the first call and constant from then on, so references to its rows stay valid.
    static const auto classes =
        ClassesOf<CSJRewardADMgr, CSJFullscreenADMgr, CSJNewInterstitialADMgr, CSJBannerADMgr, CSJInterstitialADMgr,
                  GDTRewardADMgr, GDTInterADMgr, GDTBannerADMgr, LGRewardADMgr, LGFullscreenADMgr,
                  ADLatticeInterstitialADMgr, ADLatticeVideoADMgr, ADLatticeBannerADMgr, VistaAdInterstitialADMgr,
                  VistaAdVideoADMgr, VistaAdBannerADMgr, VistaAdFullscreenMgr, ATRewardADMgr, ATBannerADMgr,
                  ATInterADMgr, ATSplashADMgr, GADReward, GADInterstitial, GADBanner>();
    return classes;
}

const AdapterClass& AdapterClassOf(EADSDKType type) {
    const auto found = std::ranges::find(AdapterClasses(), type, &AdapterClass::type);
    if (found == AdapterClasses().end()) throw std::invalid_argument("no adapter of that type");
    return *found;
}
