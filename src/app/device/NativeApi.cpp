/*
 * Asks the phone for its IMEI through the bridge; a failed class lookup or call is logged and
 * gives an empty text.
 */
#include "app/device/NativeApi.h"

#include "engine/base/Log.h"
#include "platform/bridge/Bridge.h"
#include "platform/device/DeviceStandIn.h"

std::string NativeApi::getIMEI() {
    try {
        return Bridge::FindClass(DeviceClass::kInfo).Call<std::string>("getIMEI", Bridge::FindClass(Bridge::kActivity));
    } catch (const std::exception& error) {
        engine::Log::Info("getIMEI error: {}", error.what());
        return "";
    }
}
