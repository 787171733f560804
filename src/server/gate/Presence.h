#pragma once

#include <map>
#include <memory>

#include "server/gate/Players.h"

namespace server {

class Accounts;
class Connection;

/// Who is logged in, on which connection, and what they are doing.
class Presence final : public Players {
public:
    explicit Presence(Accounts& accounts) : accounts_(accounts) {}

    /// Puts an admitted connection's account online.
    void Add(Connection& connection);
    void Remove(AccountId account);
    /// Null while the account is offline.
    std::shared_ptr<Connection> ConnectionOf(AccountId account) const;
    /// As `Push`, to everyone online.
    void PushToAll(const NetMessage& message, AccountId cause);

    bool IsOnline(AccountId account) const override { return connections_.contains(account); }
    void Send(AccountId account, const NetMessage& message) override;
    void Push(AccountId account, const NetMessage& message, AccountId cause) override;
    std::string HostSeenBy(AccountId account) const override;
    C_FriendData ProfileOf(AccountId account) const override;
    void SetState(AccountId account, ActorOnlineState state) override;
    void CountFinishedMatch(AccountId account) override;

private:
    ActorOnlineState StateOf(AccountId account) const;
    void TellFriends(AccountId account);

    Accounts& accounts_;
    std::map<AccountId, std::shared_ptr<Connection>> connections_;
    /// Those who are not idle. A match goes on without the gate, so this outlasts a login.
    std::map<AccountId, ActorOnlineState> busy_;
};

} // namespace server
