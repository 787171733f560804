/*
 * Routes calls by class and method name to registered callbacks, and carries texts back to scene
 * objects by name. The directions differ in timing: `Invoke` runs the callback at once inside the
 * caller, while `SendMessage` only posts, and `Deliver` looks for the object when the post runs.
 */
#include "platform/bridge/Bridge.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

using Methods = std::map<std::string, Callback<BridgeCall&>, std::less<>>;

// Asking for an unknown class creates an empty entry, so an entry alone does not show that
// anything stands behind the name.
Methods& MethodsOf(std::string_view className) {
    static std::map<std::string, Methods> classes;
    return classes[std::string(className)];
}

// True while at least one callback is still alive. A dead one stays in the map but tests false.
bool Exists(std::string_view className) {
    return std::ranges::any_of(MethodsOf(className), [](const auto& method) { return bool(method.second); });
}

/// The messages that one scene object hears.
struct BridgeInbox : Component {
    std::map<std::string, Callback<const std::string&>> handlers;
};

// The first inbox with the right name and a handler for the message takes it; others of the same
// name do not hear it.
void Deliver(const std::string& objectName, const std::string& message, const std::string& text) {
    for (const auto& inbox : Scenes::FindAllOfType<BridgeInbox>()) {
        if (inbox->Object().Name() == objectName && inbox->handlers.contains(message)) {
            return inbox->handlers.at(message)(text);
        }
    }
    Log::Info("[Bridge] no object {} hears {}", objectName, message);
}

} // namespace

BridgeClass Bridge::FindClass(std::string_view name) {
    if (!Exists(name)) throw std::runtime_error(fmt::format("no class {}", name));
    return BridgeClass(name);
}

std::optional<BridgeClass> Bridge::CurrentActivity() {
    if (!Exists(kActivity)) return std::nullopt;
    return FindClass(kActivity);
}

void Bridge::Listen(SceneObject& object, std::string message, Callback<const std::string&> handler) {
    // One handler is kept per object and message, so listening again replaces the first.
    object.GetOrAdd<BridgeInbox>()->handlers[std::move(message)] = std::move(handler);
}

void Bridge::Register(std::string_view className, std::string_view method, Callback<BridgeCall&> implementation) {
    MethodsOf(className)[std::string(method)] = std::move(implementation);
}

void Bridge::SendMessage(std::string objectName, std::string message, std::string text) {
    // The strings are captured by value because the caller's are gone by the time this runs.
    Application::MainMailbox()->Post(Action::Unowned([=] { Deliver(objectName, message, text); }));
}

void BridgeClass::Invoke(std::string_view method, BridgeCall& call) const {
    const Methods& methods = MethodsOf(name_);
    const auto found = methods.find(method);
    if (found == methods.end() || !found->second) {
        throw std::runtime_error(fmt::format("no method {}.{}", name_, method));
    }
    // The callback leaves its answer in `call.result`, which `Call` reads after this returns.
    found->second(call);
}
