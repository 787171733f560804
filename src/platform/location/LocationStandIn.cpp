/*
 * Answers the location calls made on the identifier class. "bind" stores the name of the object
 * that listens, and "beginGetLocation" later sends the place to that name, so "bind" has to come
 * first.
 */
#include "platform/location/LocationStandIn.h"

#include "engine/base/Log.h"
#include "platform/bridge/Bridge.h"
#include "platform/device/DeviceStandIn.h"
#include "platform/location/LocationService.h"

void LocationStandIn::Awake() {
    const auto play = [this](std::string_view method, auto implementation) {
        Bridge::Register(DeviceClass::kIdentifiers, method, {this, implementation});
    };
    // The name is the second argument; `Arg` throws if it is missing or not a string.
    play("bind", [this](BridgeCall& call) { listener_ = call.Arg<std::string>(1); });
    play("InitLocation", [] {});
    play("beginGetLocation", &LocationStandIn::AnswerWithLocation);
    play("openActivity", [this] { showNotice_("请在设置文件中填写 location（纬度,经度）"); });
    play("showToast",
         [](BridgeCall& call) { engine::Log::Info("{}: {}", call.Arg<std::string>(0), call.Arg<std::string>(1)); });
}

void LocationStandIn::AnswerWithLocation() const {
    const auto place = LocationService::Configured();
    // With a missing or malformed setting no message is sent.
    if (!place) return;
    // The setting "39.9,116.4" goes out as "39.9#116.4".
    Bridge::SendMessage(listener_, "OnLocationComplete", fmt::format("{}#{}", place->latitude, place->longitude));
}
