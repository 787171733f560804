#include "net/session/ListenerType.h"

#include <algorithm>

#include "engine/base/Checked.h"

namespace {

constexpr std::string_view kNames[] = {
    "NULL",
    "NetDisconnect",
    "G2C_Actor_KickGamer_Ntt",
    "G2C_ForceUpdate",
    "G2C_SyncRankData",
    "G2C_SyncPlayerData",
    "D2C_SettleRank",
    "G2C_SyncBattleData",
    "D2C_InitFriendData",
    "D2C_SyncFriendAdd",
    "D2C_SyncFriendRemove",
    "D2C_SyncFriendPlayerState",
    "D2C_CustomGameInvite",
    "G2C_PlayerEnterGateTeam",
    "G2C_PlayerJoinGateTeam",
    "G2C_PlayerLeaveGateTeam",
    "G2C_SyncGateTeamState",
    "G2C_GateTeamDismiss",
    "D2C_HandleAddLike",
    "G2C_SyncTeamCharacterIDChange",
    "D2C_TalkGet",
    "D2C_GateTeamWorldInvite",
    "G2C_Actor_GateTeamBrocast",
    "BattleNetDisconnect",
    "MP2C_SyncMapServer",
    "MP2C_SyncGameState",
    "MP2C_SyncMasterChange",
    "MP2C_MapChange",
    "MP2C_FirstEnterMap",
    "MP2C_GamerEnterMap",
    "MP2C_SyncPR",
    "MP2C_SyncVehicle",
    "MPC2C_Brocast",
    "MP2C_LeaveGame",
};
static_assert(std::size(kNames) == static_cast<size_t>(ListenerType::MP2C_LeaveGame) + 1);

} // namespace

std::string_view ToString(ListenerType type) {
    return engine::At(kNames, static_cast<int>(type));
}

std::optional<ListenerType> ParseListenerType(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<ListenerType>(found - kNames);
}
