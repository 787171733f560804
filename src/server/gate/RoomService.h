#pragma once

#include <cstdint>
#include <vector>

#include "protocol/Messages.h"
#include "server/AccountId.h"

namespace server {

/// The match side, as the gate sees it. Every account named here is logged in.
class RoomService {
public:
    /// The `result` of a join whose code names no room.
    static constexpr int32_t kNoSuchRoom = -1;

    virtual ~RoomService() = default;

    virtual void StartQuickMatch(AccountId account, const C2G_StartPreCreateGameMatch& request) = 0;
    virtual void CancelQuickMatch(AccountId account) = 0;
    virtual void CreateRoom(AccountId account, const GameBaseConfig& config) = 0;
    /// Returns the `result` of the gate's acknowledgement.
    virtual int32_t JoinRoom(AccountId account, int64_t roomId) = 0;

    /// The account's gate connection has ended, or a second login has replaced it.
    virtual void OnLogout(AccountId account) = 0;
    /// Who hears the account's room chat. May include the account itself, and bots.
    virtual std::vector<AccountId> RoomMatesOf(AccountId account) const = 0;

    /// Runs whatever is due on the server's clock. Called on every poll, after the sockets were read.
    virtual void Update() = 0;
};

} // namespace server
