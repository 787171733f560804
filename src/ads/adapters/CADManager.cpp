/*
 * Carries an adapter's calls across the bridge to its network's class, guided by the traits in its
 * spec and the method names in its slot. `Attach` reads the built-in keys and finds the slot, the
 * setters may then replace the keys and placements, and `InitSDK` binds. Loading, showing and
 * closing go through `_plugin`, which is unset until `Bind` has found the class.
 */
#include "ads/adapters/CADManager.h"

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/adverts/AdvertSlots.h"

using namespace engine;
using enum AdapterSpec::Trait;

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

/// What it selects is the network's business.
constexpr int kLoadMode = 2;
constexpr int kCloseLimit = 5;
constexpr const char* kShowOrLoadUser = "ecxm005";

} // namespace

// The settings' names start with the network, as in "csjAdAppId". The slot is found by the
// object's name; without one `Listen` is skipped and `InitSDK` returns before binding.
void CADManagerBase::Attach(Component& self) {
    className_ = self.Object().Name();
    APPID = Application::Setting(fmt::format("{}AdAppId", spec_.network));
    APPKEY = Application::Setting(fmt::format("{}AdAppKey", spec_.network));
    slot_ = FindAdvertSlot(self.Object().Name());
    if (slot_) Listen(self);
}

void CADManagerBase::OnStart() {
    if (spec_.Has(kTwoKeys)) InitSDK();
}

void CADManagerBase::Set(std::string_view setter, const std::string& value) {
    if (setter == "SetAPPKEY") return SetAPPKEY(value);
    if (setter == "SetPOSID") return SetPOSID(value);
    if (setter == "SetAPPID" && spec_.Has(kTwoKeys)) return SetAPPID(value);
    throw std::invalid_argument(fmt::format("{} has no setter {}", className_, setter));
}

// A network with one key takes it as its application id, the value `Bind` sends. A key set after
// binding reaches the network only with the next `InitSDK`.
void CADManagerBase::SetAPPKEY(const std::string& key) {
    (spec_.Has(kTwoKeys) ? APPKEY : APPID) = key;
}

// "a,b" gives two placements and selects "a". With `kOnePlacement` the list stays empty, so the
// whole text is used and `SwitchPos` has nothing to rotate.
void CADManagerBase::SetPOSID(const std::string& key) {
    if (!spec_.Has(kOnePlacement)) ADUINT_Arr = Split(key, ",");
    ADUINT = ADUINT_Arr.empty() ? key : ADUINT_Arr.front();
}

// False means the rotation is back at the first placement. With three, starting from the first,
// the calls select the second (true), the third (true) and the first again (false).
bool CADManagerBase::SwitchPos() {
    if (ADUINT_Arr.empty()) return false;
    if (++curSelectADPos >= ADUINT_Arr.size()) curSelectADPos = 0;
    ADUINT = ADUINT_Arr[curSelectADPos];
    return curSelectADPos != 0;
}

void CADManagerBase::InitSDK() {
    m_IsDebug = kDebugBuild;
    const auto activity = Bridge::CurrentActivity();
    if (!slot_ || (!activity && spec_.Has(kWaryInit))) return;
    try {
        Bind(activity ? BridgeValue(*activity) : BridgeValue());
    } catch (const std::exception& error) {
        Log::Write(spec_.Has(kWaryInit) ? LogLevel::Warning : LogLevel::Error,
                   WithName(spec_.logs.initError) + error.what());
    }
}

void CADManagerBase::Bind(const BridgeValue& activity) {
    _plugin = Bridge::FindClass(slot_->className);
    // In a release build a `kWaryInit` network gets no call here, while the others are told false.
    if (m_IsDebug || !spec_.Has(kWaryInit)) _plugin->Call("enableDebug", m_IsDebug, m_IsDebug);

    if (spec_.Has(kTwoKeys)) return _plugin->Call("bind", activity, APPID, APPKEY);
    if (spec_.appName.empty()) return _plugin->Call("bind", activity, APPID);
    _plugin->Call("bind", activity, APPID, std::string(spec_.appName));
}

void CADManagerBase::ADLoad(const std::string& userId) {
    Announce(spec_.logs.load);
    if (!_plugin) return;
    if (slot_->calls.showAnswers) return CallLoad(userId); // These adapters leave a failure to their caller.
    try {
        CallLoad(userId);
    } catch (const std::exception& error) {
        Log::Info("{}{}", WithName(spec_.logs.loadError), error.what());
    }
}

void CADManagerBase::CallLoad(const std::string& userId) {
    const std::string_view load = slot_->calls.load;
    const bool withUser = spec_.Has(kLoadsWithUser);
    // The arguments differ by row: CSJReward sends placement, mode and user, CSJFullscreen
    // placement and mode, GDTReward placement and user, GDTInter the placement alone.
    if (spec_.Has(kLoadsWithMode)) {
        withUser ? _plugin->Call(load, ADUINT, kLoadMode, userId) : _plugin->Call(load, ADUINT, kLoadMode);
    } else {
        withUser ? _plugin->Call(load, ADUINT, userId) : _plugin->Call(load, ADUINT);
    }
}

bool CADManagerBase::ADShow() {
    // The fourth close still allows another show; the fifth ends them, before anything is logged.
    if (spec_.Has(kLimitedCloses) && closeCount >= kCloseLimit) return false;
    Announce(spec_.logs.show);
    if (!_plugin) return false;
    // Here the network itself says whether it showed, and an exception goes on to the caller.
    if (slot_->calls.showAnswers) {
        const bool shown = _plugin->Call<bool>(slot_->calls.show);
        Log::Info("{} ADShow: {}", slot_->object, shown);
        return shown;
    }

    // Cleared before each show, so that an earlier advert's completion does not count for this
    // one.
    m_IsCompleted = false;
    // The answer is false even though a load has begun; a later call can show what it brings.
    if (spec_.Has(kShowsOrLoads) && !HasCached()) {
        ADLoad(kShowOrLoadUser);
        return false;
    }
    // True means that the call did not throw, not that the network confirmed an advert on screen.
    return Guarded(spec_.logs.showError, [this] { _plugin->Call(slot_->calls.show); });
}

void CADManagerBase::ADClose() {
    if (!_plugin || slot_->calls.close.empty()) return;
    Guarded("{} ADClose Error:", [this] { _plugin->Call(slot_->calls.close); });
}

// An unbound adapter and a failed check both count as not ready.
bool CADManagerBase::HasCachedAll() {
    bool ready = false;
    if (_plugin) Guarded(spec_.logs.readyError, [&] { ready = _plugin->Call<bool>(slot_->calls.ready); });
    return ready;
}

bool CADManagerBase::Guarded(std::string_view errorText, const std::function<void()>& call) const {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", WithName(errorText), error.what());
        return false;
    }
}

void CADManagerBase::Announce(std::string_view text) const {
    if (!text.empty()) Log::Write(LogLevel::Info, WithName(text));
}

// `fmt::runtime` is needed because the text comes from the spec and is not known at compile time.
// A text without `{}` comes out unchanged.
std::string CADManagerBase::WithName(std::string_view text) const {
    return fmt::format(fmt::runtime(text), slot_->object);
}
