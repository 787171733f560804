#pragma once

#include <string>

#include "protocol/Messages.h"
#include "protocol/SocialCodes.h"
#include "server/AccountId.h"

namespace server {

/// The gate, as the rest of the server sees it.
class Players {
public:
    virtual ~Players() = default;

    virtual bool IsOnline(AccountId account) const = 0;
    /// Sends on the account's gate connection, if it has one: what the server tells the account of its own accord.
    virtual void Send(AccountId account, const NetMessage& message) = 0;
    /// Sends what `cause`'s request makes on the account's gate connection, if it has one: as `Send` to `cause`
    /// itself, and to anybody else by `Connection::Push`, which drops the surplus of a flood.
    virtual void Push(AccountId account, const NetMessage& message, AccountId cause) = 0;
    /// The server's numeric host as the account's client reaches it. Empty while it is offline.
    virtual std::string HostSeenBy(AccountId account) const = 0;

    /// Name, head, counts and state. An unknown account gives an empty record.
    virtual C_FriendData ProfileOf(AccountId account) const = 0;
    /// Tells the account's friends. It lasts across logins, so set `Idle` when the account leaves its room.
    virtual void SetState(AccountId account, ActorOnlineState state) = 0;
    virtual void CountFinishedMatch(AccountId account) = 0;
};

} // namespace server
