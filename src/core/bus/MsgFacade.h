#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/bus/MsgType.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"

/// What a component implements to hear the bus. It gets every message and ignores the codes that it does not handle.
class MsgRegister {
public:
    virtual void HandMsg(MsgType msg, const Payload& body) = 0;

protected:
    ~MsgRegister() = default;
};

/// The game's message bus. Main thread only.
///
///     MsgFacade::SendMsg(MsgType::ActorDie, victim);
///     case MsgType::ActorDie: return OnPlayerOut(MsgFacade::Read<MsgType::ActorDie>(body));
///
/// Both ends check the body against the code's type in `MsgType.def` and throw `BadPayload` when it is another.
namespace MsgFacade {

/// `Register(this)`. A handler that is registered already keeps its place.
void Register(engine::Ref<MsgRegister> item);
void DeRegister(const engine::Ref<MsgRegister>& item);

namespace Bodies {

template <class T>
constexpr bool kIsMaybe = false;
template <class T>
constexpr bool kIsMaybe<Maybe<T>> = true;
template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;

/// The class of a component handle or pointer.
template <class T>
struct Target {};
template <class T>
struct Target<engine::Ref<T>> {
    using Type = T;
};
template <class T>
struct Target<T*> {
    using Type = std::remove_cv_t<T>;
};
template <class T>
concept Handle = requires { typename Target<T>::Type; };

/// Whether a body of the type `Sent` is one of the type `Body`. `Body` may name a class that is not whole here.
template <class Body, class Sent>
constexpr bool Fits() {
    if constexpr (std::is_void_v<Body>) {
        return false;
    } else if constexpr (kIsMaybe<Body>) {
        return Fits<typename Body::Type, Sent>();
    } else if constexpr (std::same_as<Body, std::string>) {
        return std::convertible_to<Sent, std::string_view>;
    } else if constexpr (Handle<Body> || kIsShared<Body>) {
        if constexpr (std::same_as<Sent, std::nullptr_t> || std::same_as<Body, Sent>) {
            return true;
        } else if constexpr (Handle<Body> && Handle<Sent>) {
            return std::is_base_of_v<typename Target<Body>::Type, typename Target<Sent>::Type>;
        } else {
            return false;
        }
    } else {
        return std::same_as<Body, Sent>;
    }
}

/// Whether a code may be sent without a body: one that has none, may have none, or is a handle that may be empty.
template <class Body>
constexpr bool MayBeLeftOut() {
    return std::is_void_v<Body> || kIsMaybe<Body> || Handle<Body> || kIsShared<Body>;
}

template <class Sent>
constexpr bool Fits(MsgType code) {
    switch (code) {
#define MSG(name, code, body) \
    case MsgType::name: return Fits<MsgBodies::Of<MsgType::name>::Type, Sent>();
#include "core/bus/MsgType.def"
#undef MSG
    }
    return false;
}

[[noreturn]] void Refuse(MsgType code, const std::type_info& sent);
void Deliver(MsgType code, const Payload& body);

} // namespace Bodies

/// Calls each handler once, the newest registration first, before it returns. Handlers that are added, removed or
/// destroyed meanwhile are skipped. A handler's exception ends the delivery and reaches the sender. A body that is not
/// of the code's type, or a missing one that the code needs, throws `BadPayload` before any handler hears of it; so a
/// body is sent as its own type, never as a `Payload`.
void SendMsg(MsgType msgType);
template <class T>
    requires(!std::same_as<std::decay_t<T>, Payload>)
void SendMsg(MsgType msgType, T&& body) {
    using Sent = std::decay_t<T>;
    if (!Bodies::Fits<Sent>(msgType)) Bodies::Refuse(msgType, typeid(Sent));
    Bodies::Deliver(msgType, Payload(std::forward<T>(body)));
}

/// The body of a message of that code, or of any of those codes, which must all have the same type of body.
/// `Maybe<T>` reads as a `std::optional<T>`.
template <MsgType code, MsgType... sameBody>
auto Read(const Payload& body) {
    using Body = MsgBody<code>;
    static_assert(!std::is_void_v<Body>, "This code has no body");
    static_assert((std::same_as<Body, MsgBody<sameBody>> && ...), "These codes have bodies of different types");
    if constexpr (Bodies::kIsMaybe<Body>) {
        using Type = typename Body::Type;
        return body.IsEmpty() ? std::optional<Type>() : std::optional<Type>(body.As<Type>());
    } else {
        return body.template As<Body>();
    }
}

} // namespace MsgFacade
