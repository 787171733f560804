/*
 * Gives every permission check the same answer and accepts requests without acting on them.
 */
#include "platform/permissions/PermissionStandIn.h"

#include "platform/bridge/Bridge.h"

namespace {

constexpr int kGranted = 0;

} // namespace

void PermissionStandIn::Awake() {
    Object().KeepAcrossScenes();
    // Registering on this class is also what makes `Bridge::CurrentActivity` find an activity.
    Bridge::Register(Bridge::kActivity, "checkSelfPermission",
                     {this, [](BridgeCall& call) { call.result = kGranted; }});
    Bridge::Register(Bridge::kActivity, "requestPermissions", {this, [] {}});
}
