#pragma once

#include <string>

#include "ads/EADSDKType.h"
#include "core/Prelude.h"
#include "core/ports/AdRequests.h"
#include "engine/scene/FirstValues.h"

/// The one call through which the game shows an advert. It throttles each kind, tries the networks in the configured
/// order, runs the caller's actions and reports every step to analytics.
class AdMgrHelper {
public:
    /// Subscribes to the ad manager, which calls this when it starts.
    static void Init();
    /// Takes the requests of the game's lower folders, which ask through `AdRequests`.
    static void PlugIn();

    /// True when an advert was put on screen. Each action runs at most once, in a later frame: `successCall` when a
    /// rewarded video has been watched to its end, which is before it closes.
    ///
    /// A rewarded video keeps its actions until it closes, and no second one starts meanwhile, unless it fails to show
    /// or has not closed after a few minutes. Its network then gives no video until that one's close, or as long again,
    /// so that its late events are not taken for the next one's. The actions of any other advert last until the next
    /// call that puts one on screen: a refused call keeps none of its own and leaves those of the advert before it. An
    /// advert outlives the scene, so a payment should not be owned by a screen that may go first.
    static bool ShowAD(int type, Action successCall = {}, Action failCall = {}, Action showCall = {},
                       Action closeCall = {}, Action skipCall = {});
    /// A banner, whatever the time gate and the counters say.
    static bool ShowBanner();

    /// Until the next `ShowAD`, any value but 0 leaves the reward to someone else.
    static void SwitchAdHandle(int handle);
    /// A network's word that the advert of `type` could not be played. A rewarded video on screen is forgotten, with
    /// its actions.
    static void HandleShowFailed(EADSDKType type);
    /// Runs the fail action. No event leads here.
    static void HandleAdFail(EADSDKType type, const std::string& data);

    static bool IsRewardType(EADSDKType type);
    static bool IsBannerType(EADSDKType type);
    static bool IsFullScreenType(EADSDKType type);
    static bool IsInterType(EADSDKType type);
    static bool IsSplashType(EADSDKType type);

    /// Set at a scene change, which a closed VistaAd banner waits for before it may return.
    static inline bool hadSwtichScene = false;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, hadSwtichScene};
};
