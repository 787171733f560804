#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "protocol/Messages.h"

struct QueryRoom;
struct QueryRoomRet;
struct RpcRespone;

/// The three ways into a match, and the change of scene once the server has a room. It sits on the lobby screen and
/// on the end screen.
class RpcRoom final : public Component, public MsgRegister {
public:
    void CreateRoom(int gameMode);
    void QuickMatch(int gameMode);
    /// `vid` is the room code as typed. One that does not parse asks for room 0.
    void JoinRoom(std::string_view vid);

    void MapChange(const MP2C_MapChange& change);

    // The road over the RPC channel, in net/rpc/RpcRoomQuery.cpp. A request waits until that channel is connected,
    // and a new one replaces it.
    void QueryRoom(const ::QueryRoom& query);
    void QueryRoomResult(const QueryRoomRet& ret);
    void UpdateRequest();
    void HandMsg(MsgType msg, const Payload& body) override;

private:
    struct PendingRequest {
        std::string service;
        std::string method;
        std::string parameter;
        Callback<const RpcRespone&> cb;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    PendingRequest pending_;
};
