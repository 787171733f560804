/*
 * Keeps listeners on one shared bus and delivers each received message under its class name. A
 * message whose name is no kind is logged at most.
 */
#include "net/session/MsgListener.h"

#include "engine/base/Log.h"
#include "protocol/OuterOpcode.h"

void MsgListener::AddListener(ListenerType kind, EventCallBack<ServerPush> callback) {
    eventDic_.On<ServerPush>(kind, std::move(callback));
}

void MsgListener::RemoveListener(ListenerType kind, const EventCallBack<ServerPush>& callback) {
    eventDic_.Off<ServerPush>(kind, callback);
}

void MsgListener::SendMessage(ListenerType kind, const ServerPush& argument) {
    eventDic_.Send<ServerPush>(kind, argument);
}

void MsgListener::Send(const NetMessage& message) {
    const std::string& name = protocol::NameOf(message);
    // Heartbeat replies arrive every few seconds and would bury the other entries.
    if (name != "G2C_HeartBeat" && name != "MP2C_HeartBeatAck") engine::Log::Info("{}", name);
    if (const auto kind = ParseListenerType(name)) SendMessage(*kind, message);
}
