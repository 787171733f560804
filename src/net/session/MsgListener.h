#pragma once

#include <typeinfo>

#include "core/bus/KeyedBus.h"
#include "engine/scene/FirstValues.h"
#include "net/session/ListenerType.h"
#include "protocol/Messages.h"

/// What a listener is called with. It turns into whichever message class the listener takes, and throws
/// `std::bad_cast` when it is not one.
class ServerPush {
public:
    ServerPush() = default;
    ServerPush(const NetMessage& message) : message_(&message) {}

    template <class Message>
    operator const Message&() const {
        const auto* message = dynamic_cast<const Message*>(message_);
        if (!message) throw std::bad_cast();
        return *message;
    }

private:
    const NetMessage* message_ = nullptr;
};

/// Hands server pushes to whoever listens, at once and in the order of registration. Main thread only.
///
///     void RpcRoom::MapChange(const MP2C_MapChange& change);     // or without a parameter
///     MsgListener::AddListener(ListenerType::MP2C_MapChange, {this, &RpcRoom::MapChange});
class MsgListener {
public:
    static void AddListener(ListenerType kind, EventCallBack<ServerPush> callback);
    /// Throws for a kind without listeners, so add and remove in pairs.
    static void RemoveListener(ListenerType kind, const EventCallBack<ServerPush>& callback);

    /// A listener's exception ends the delivery and reaches the caller.
    static void SendMessage(ListenerType kind, const ServerPush& argument = {});
    /// Logs a received message and delivers it under its class name, if that is a kind.
    static void Send(const NetMessage& message);

private:
    static inline KeyedBus<ListenerType> eventDic_;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, eventDic_};
};
