#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The bridge's names for the device's classes.
namespace DeviceClass {
inline constexpr std::string_view kEnvironment = "android.os.Environment";
inline constexpr std::string_view kIdentifiers = "com.Vorn.oaidsdk.OaidSDKBridge";
inline constexpr std::string_view kInfo = "com.Stalwick.Vornsdk.common.MobileInfoUtil";
} // namespace DeviceClass

/// Plays the phone's identifiers, and its shared storage with a folder under the data folder.
class DeviceStandIn : public engine::Component {
    void Awake() override;
};
