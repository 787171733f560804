#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

// The game calls the phone's classes by class and method name, and they answer with messages to scene objects.
// Behind the bridge stand components of our own, which register the methods that they play.

class BridgeClass;
struct BridgeCall;

namespace Bridge {

/// The class whose methods the current activity has.
inline constexpr std::string_view kActivity = "Activity";

// For the game.

/// Throws `std::runtime_error` when nothing stands behind that name.
BridgeClass FindClass(std::string_view name);
std::optional<BridgeClass> CurrentActivity();
/// Hears `message` when it is sent to the name of `object`.
void Listen(engine::SceneObject& object, std::string message, engine::Callback<const std::string&> handler);

// For the stand-ins. Several may share a class.

/// Replaces an earlier registration. The method is gone once its owner is destroyed.
void Register(std::string_view className, std::string_view method, engine::Callback<BridgeCall&> implementation);
/// Delivered in order at the start of the next frame, never inside the call that caused it.
void SendMessage(std::string objectName, std::string message, std::string text = {});

} // namespace Bridge

/// A handle on one of the phone's classes, or on the activity.
class BridgeClass {
public:
    /// Throws when the method is unknown, fails, or answers something other than a `Result`.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const;

private:
    friend BridgeClass Bridge::FindClass(std::string_view);
    explicit BridgeClass(std::string_view name) : name_(name) {}
    void Invoke(std::string_view method, BridgeCall& call) const;

    std::string name_;
};

using BridgeValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>, BridgeClass>;

/// One call, as the stand-in sees it.
struct BridgeCall {
    /// Throws for a missing argument or one of another type.
    template <class T>
    const T& Arg(size_t index) const {
        return std::get<T>(args.at(index));
    }

    std::vector<BridgeValue> args;
    BridgeValue result;
};

template <class Result, class... Args>
Result BridgeClass::Call(std::string_view method, Args&&... args) const {
    BridgeCall call{.args = {BridgeValue(std::forward<Args>(args))...}};
    Invoke(method, call);
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(call.result);
}
