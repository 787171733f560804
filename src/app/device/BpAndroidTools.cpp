/*
 * Reaches the phone's identifier class through the bridge and offers its answers with fallbacks.
 * `Awake` keeps the first instance in `ins` and binds the class, so the handle is in place when
 * `Start` asks for the SDK level. Questions go through `Ask`, which logs a failure instead of
 * passing it on; permission requests are handed to `AndroidPermission`.
 */
#include "app/device/BpAndroidTools.h"

#include "app/device/AndroidPermission.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "platform/device/DeviceStandIn.h"

using namespace engine;

namespace {

constexpr int kLastSdkWithoutRuntimePermissions = 22;

} // namespace

template <class Result, class... Args>
Result BpAndroidTools::Ask(std::string_view method, Args... args) const {
    try {
        if (_mgrJC) return _mgrJC->Call<Result>(method, args...);
    } catch (const std::exception& error) {
        Log::Error("{} {}", Object().Name(), error.what());
    }
    // Gives 0 for an int, an empty text for a string, and is valid for void too. An SDK level of 0
    // makes `Start` request nothing.
    return Result();
}

void BpAndroidTools::Awake() {
    // A second instance leaves before `Init`, so the first keeps both `ins` and its binding.
    if (ins) return Object().DestroyNow();
    ins = this;
    Init(Object().Name());
    Object().KeepAcrossScenes();
}

void BpAndroidTools::Start() {
    if (getAndroidSDKInt() > kLastSdkWithoutRuntimePermissions && !CheckPermission(permissions)) {
        RequestPermissions(permissions);
    }
}

std::optional<BridgeClass> BpAndroidTools::BindIdentifiers(std::string_view gameObjectName) {
    const auto activity = Bridge::CurrentActivity();
    if (!activity) return std::nullopt;
    // Declared outside the try, so the class found survives a `bind` that throws.
    std::optional<BridgeClass> bound;
    try {
        bound = Bridge::FindClass(DeviceClass::kIdentifiers);
        bound->Call("bind", *activity, std::string(gameObjectName));
    } catch (const std::exception& error) {
        Log::Warning("[OaidSDKBridge] init sdk fail: {}", error.what());
    }
    return bound;
}

void BpAndroidTools::Init(const std::string& gameObjectName) {
    // A lookup that finds nothing keeps an earlier binding.
    if (auto bound = BindIdentifiers(gameObjectName)) _mgrJC = std::move(bound);
}

int BpAndroidTools::getAndroidSDKInt() const {
    return Ask<int>("getAndroidSDKInt");
}

std::string BpAndroidTools::getDeviceId() const {
    const auto id = Ask<std::string>("getDeviceId");
    // Covers a missing bridge, a failed call and an empty answer alike.
    return id.empty() ? Device::Id() : id;
}

void BpAndroidTools::EnableDebug() const {
    Ask<void>("enableDebug", true, true);
}

void BpAndroidTools::RequestPermissions(const std::vector<std::string>& wanted) const {
    AndroidPermission::RequestPermissions(wanted);
}
