/*
 * Forwards the Payload-typed calls to the templates of the same class, which all work on one
 * static KeyedBus, so listeners added here and through On share chains.
 */
#include "core/bus/ClientMsgListener.h"

#include "engine/base/Checked.h"

std::string_view ToString(ClientListenerType type) {
    static constexpr std::string_view kNames[] = {"NULL",       "RemoteOperationMsg", "ChangeName",
                                                  "ChangeHead", "SyncMyRankData",     "CancelMatch"};
    // The enum's value is the index, so the names must keep the enum's order: ChangeHead is 3 and
    // picks the fourth.
    return engine::At(kNames, static_cast<int>(type));
}

void ClientMsgListener::AddListener(ClientListenerType eventType, EventCallBack<Payload> callBack) {
    On<Payload>(eventType, std::move(callBack));
}

void ClientMsgListener::AddListenerOnce(ClientListenerType eventType, EventCallBack<Payload> callBack) {
    Once<Payload>(eventType, std::move(callBack));
}

void ClientMsgListener::RemoveListener(ClientListenerType eventType, const EventCallBack<Payload>& callBack) {
    Off<Payload>(eventType, callBack);
}

void ClientMsgListener::SendMessage(ClientListenerType eventType, const Payload& arg) {
    Send<Payload>(eventType, arg);
}
