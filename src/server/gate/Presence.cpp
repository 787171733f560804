/*
 * Keeps the one connection of each account that is online and tells friends when an account's
 * visible state changes. That state is worked out from two maps: `connections_` says whether the
 * account is online, and `busy_` what it is doing if not idle. The two change independently, so an
 * account may be busy while offline; `StateOf` then shows it as offline. Changes are made to the
 * maps first and announced by `TellFriends` afterwards, since it reads the new state from them.
 */
#include "server/gate/Presence.h"

#include <set>

#include "protocol/Social.pb.h"
#include "server/store/Accounts.h"
#include "server/transport/Connection.h"

namespace server {

void Presence::Add(Connection& connection) {
    // Replaces whatever connection was there without closing it, so `Gate::Login` kicks the
    // earlier one first. `shared_from_this` needs a connection that is already held by a
    // `shared_ptr`.
    connections_[connection.Account()] = connection.shared_from_this();
    TellFriends(connection.Account());
}

void Presence::Remove(AccountId account) {
    connections_.erase(account);
    TellFriends(account);
}

std::shared_ptr<Connection> Presence::ConnectionOf(AccountId account) const {
    const auto found = connections_.find(account);
    return found == connections_.end() ? nullptr : found->second;
}

void Presence::PushToAll(const NetMessage& message, AccountId cause) {
    for (const auto& [account, connection] : connections_) {
        // The cause gets its own copy by `Send`, which spares it the dropping that
        // `Connection::Push` does to a flood.
        if (account == cause) {
            connection->Send(message);
        } else {
            connection->Push(message, cause);
        }
    }
}

void Presence::Send(AccountId account, const NetMessage& message) {
    if (const auto connection = ConnectionOf(account)) connection->Send(message);
}

void Presence::Push(AccountId account, const NetMessage& message, AccountId cause) {
    const auto connection = ConnectionOf(account);
    if (!connection) return;
    if (account == cause) return connection->Send(message);
    connection->Push(message, cause);
}

std::string Presence::HostSeenBy(AccountId account) const {
    const auto connection = ConnectionOf(account);
    return connection ? connection->LocalHost() : std::string();
}

C_FriendData Presence::ProfileOf(AccountId account) const {
    C_FriendData profile;
    const std::optional<Account> stored = accounts_.Find(account);
    if (!stored) return profile;

    profile.set_accountid(account);
    profile.set_userid(account);
    profile.set_name(stored->name);
    profile.set_avatarid(stored->avatar);
    profile.set_playerstate(static_cast<int32_t>(StateOf(account)));
    profile.set_idolcount(stored->idolCount);
    profile.set_fanscount(stored->fanCount);
    profile.set_likecount(stored->likeCount);
    profile.set_lastlogintime(stored->lastLoginMillis);
    return profile;
}

void Presence::SetState(AccountId account, ActorOnlineState state) {
    const ActorOnlineState before = StateOf(account);
    // Idle is stored as no entry at all, which keeps `busy_` down to those who are doing
    // something.
    if (state == ActorOnlineState::Idle) {
        busy_.erase(account);
    } else {
        busy_[account] = state;
    }
    // Compares what friends can see, not what was stored. For an offline account both sides are
    // `OffLine`, so nobody is told now; `Add` announces the stored state at the next login.
    if (StateOf(account) != before) TellFriends(account);
}

void Presence::CountFinishedMatch(AccountId account) {
    accounts_.CountFinishedMatch(account);
}

ActorOnlineState Presence::StateOf(AccountId account) const {
    if (!IsOnline(account)) return ActorOnlineState::OffLine;
    const auto found = busy_.find(account);
    return found == busy_.end() ? ActorOnlineState::Idle : found->second;
}

void Presence::TellFriends(AccountId account) {
    D2C_SyncFriendPlayerState news;
    news.set_accountid(account);
    news.set_userid(account);
    news.set_playerstate(static_cast<int32_t>(StateOf(account)));

    // Somebody who is both fan and idol is in both lists; the set gives them the news once.
    std::set<AccountId> friends;
    for (const AccountId fan : accounts_.FansOf(account)) friends.insert(fan);
    for (const AccountId idol : accounts_.IdolsOf(account)) friends.insert(idol);
    for (const AccountId other : friends) Push(other, news, account);
}

} // namespace server
