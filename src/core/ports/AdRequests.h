#pragma once

#include "core/Prelude.h"
#include "core/ports/Port.h"

/// What an advert is asked for. The placements of the remote configuration hold the same numbers.
namespace ADKind {
inline constexpr int None = 0, Banner = 1, FullScreen = 2, Reward = 3, Interstitial = 4, Splash = 5;
} // namespace ADKind

/// What `AdRequests` forwards to, once plugged in.
struct AdRequestsOperations {
    bool (*show)(int type, Action successCall, Action failCall, Action showCall, Action closeCall, Action skipCall);
    bool (*showBanner)();
    void (*sceneSwitched)();
};

/// How the match, its tasks and its screens ask for adverts without knowing the ad manager. The manager's show facade
/// plugs itself in when the game is put together; until then nothing is shown.
class AdRequests : public Port<AdRequestsOperations> {
public:
    /// As the show facade's own `ShowAD`.
    static bool ShowAD(int type, Action successCall = {}, Action failCall = {}, Action showCall = {},
                       Action closeCall = {}, Action skipCall = {});
    /// A banner, whatever the time gate and the counters say.
    static bool ShowBanner();
    /// The game has asked for another scene, which a closed banner waits for before it may return.
    static void SceneSwitched();
};
