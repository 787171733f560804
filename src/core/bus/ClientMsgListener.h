#pragma once

#include <cstdint>
#include <string_view>

#include "core/bus/KeyedBus.h"
#include "core/bus/Payload.h"
#include "engine/scene/FirstValues.h"

/// The keys of the menus' bus, with the type of each one's argument.
enum class ClientListenerType : int32_t {
    Null = 0,
    RemoteOperationMsg = 1,
    ChangeName = 2, ///< std::string
    ChangeHead = 3, ///< int: the head picture's index
    SyncMyRankData = 4,
    CancelMatch = 5,
};

std::string_view ToString(ClientListenerType type);

/// The bus that keeps the social menus in step. Subscribe and unsubscribe in pairs: see `KeyedBus` for what throws.
///
///     ClientMsgListener::AddListener(ClientListenerType::ChangeName, {this, &PlayerCard::OnChangeName});
class ClientMsgListener {
public:
    static void AddListener(ClientListenerType eventType, EventCallBack<Payload> callBack);
    static void AddListenerOnce(ClientListenerType eventType, EventCallBack<Payload> callBack);
    static void RemoveListener(ClientListenerType eventType, const EventCallBack<Payload>& callBack);
    static void SendMessage(ClientListenerType eventType, const Payload& arg = {});

    // The same for callbacks that take a `T` in place of a `Payload`.
    template <class T>
    static void On(ClientListenerType eventType, EventCallBack<T> callBack) {
        eventDic_.On<T>(eventType, std::move(callBack));
    }
    template <class T>
    static void Once(ClientListenerType eventType, EventCallBack<T> callBack) {
        eventDic_.Once<T>(eventType, std::move(callBack));
    }
    template <class T>
    static void Off(ClientListenerType eventType, const EventCallBack<T>& callBack) {
        eventDic_.Off<T>(eventType, callBack);
    }
    template <class T>
    static void Send(ClientListenerType eventType, const T& arg) {
        eventDic_.Send<T>(eventType, arg);
    }

private:
    static inline KeyedBus<ClientListenerType> eventDic_;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, eventDic_};
};
