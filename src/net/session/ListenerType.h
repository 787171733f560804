#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// What `MsgListener` delivers. A push is delivered as the kind that bears its class name. The two disconnects are
/// raised by the heartbeats and carry no message; the kinds about gate teams are never raised.
enum class ListenerType : int32_t {
    Null = 0,
    NetDisconnect = 1,
    G2C_Actor_KickGamer_Ntt = 2,
    G2C_ForceUpdate = 3,
    G2C_SyncRankData = 4,
    G2C_SyncPlayerData = 5,
    D2C_SettleRank = 6,
    G2C_SyncBattleData = 7,
    D2C_InitFriendData = 8,
    D2C_SyncFriendAdd = 9,
    D2C_SyncFriendRemove = 10,
    D2C_SyncFriendPlayerState = 11,
    D2C_CustomGameInvite = 12,
    G2C_PlayerEnterGateTeam = 13,
    G2C_PlayerJoinGateTeam = 14,
    G2C_PlayerLeaveGateTeam = 15,
    G2C_SyncGateTeamState = 16,
    G2C_GateTeamDismiss = 17,
    D2C_HandleAddLike = 18,
    G2C_SyncTeamCharacterIDChange = 19,
    D2C_TalkGet = 20,
    D2C_GateTeamWorldInvite = 21,
    G2C_Actor_GateTeamBrocast = 22,
    BattleNetDisconnect = 23,
    MP2C_SyncMapServer = 24,
    MP2C_SyncGameState = 25,
    MP2C_SyncMasterChange = 26,
    MP2C_MapChange = 27,
    MP2C_FirstEnterMap = 28,
    MP2C_GamerEnterMap = 29,
    MP2C_SyncPR = 30,
    MP2C_SyncVehicle = 31,
    MPC2C_Brocast = 32,
    MP2C_LeaveGame = 33,
};

std::string_view ToString(ListenerType type);
std::optional<ListenerType> ParseListenerType(std::string_view name);
