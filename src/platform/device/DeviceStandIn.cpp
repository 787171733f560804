/*
 * Registers fixed answers for the device's classes when the component wakes. Each value is worked
 * out then and captured, so every later call gets the same one.
 */
#include "platform/device/DeviceStandIn.h"

#include "engine/io/Device.h"
#include "platform/bridge/Bridge.h"

using namespace engine;

namespace {

constexpr int kSdkLevel = 30;

} // namespace

void DeviceStandIn::Awake() {
    // A registration dies with its owner, so the answers last only as long as this object does.
    Object().KeepAcrossScenes();
    // Without a value the result stays `std::monostate`: a void call succeeds, but one that
    // expects a result throws.
    const auto answer = [this](std::string_view className, std::string_view method, BridgeValue value = {}) {
        Bridge::Register(className, method, {this, [value](BridgeCall& call) { call.result = value; }});
    };
    const auto storage = std::filesystem::absolute(Device::DataFolder() / "storage");

    answer(DeviceClass::kEnvironment, "getExternalStorageDirectory", storage.string());
    answer(DeviceClass::kIdentifiers, "bind");
    answer(DeviceClass::kIdentifiers, "enableDebug");
    answer(DeviceClass::kIdentifiers, "getAndroidSDKInt", kSdkLevel);
    answer(DeviceClass::kIdentifiers, "getDeviceId", Device::Id());
    answer(DeviceClass::kInfo, "getIMEI", "");
}
