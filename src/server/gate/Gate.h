#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "server/PlayerText.h"
#include "server/ServerLimits.h"
#include "server/gate/Friends.h"
#include "server/transport/Connection.h"

namespace server {

class Ledger;
class LoginKeys;
class Presence;
class RoomService;
class VoiceTickets;

/// A player's lasting connection. It admits whoever brings a key from the realm, then routes their requests.
class Gate final : public ConnectionHandler {
public:
    /// Many missed heartbeats.
    static constexpr double kMaxSilenceSeconds = 120;
    // In UTF-16 units; longer texts are cut.
    static constexpr int kMaxNameLength = server::kMaxNameLength;
    static constexpr int kMaxChatLength = 256;

    /// `voiceSecret` makes each player's voice key, which the login reply carries with a ticket from `voiceTickets`.
    /// Chat lines and codes that find no room take from their allowances in `allowances`. `nearbyKey` blurs the
    /// places in the nearby list (`Friends`).
    Gate(const engine::Clock& clock, const ServerLimits& limits, Accounts& accounts, LoginKeys& keys,
         Presence& presence, RoomService& rooms, std::string voiceSecret, VoiceTickets& voiceTickets,
         Ledger& allowances, std::string_view nearbyKey);

    void OnMessage(Connection& connection, const NetMessage& message) override;
    void OnClosed(Connection& connection) override;

private:
    /// `serve` takes the sender's account and the message, and returns the reply if there is one.
    template <class Request, class Serve>
    void Route(Serve serve);
    void RouteAccount();
    void RouteSocial();
    void RouteRooms();

    void Login(Connection& connection, const NetMessage& message);
    void Kick(AccountId account);
    void SendRecords(Connection& connection) const;
    void Rename(AccountId account, std::string_view name);
    void Talk(AccountId sender, const C2G_TalkTo& talk);
    int32_t JoinRoom(AccountId account, int64_t roomId);
    /// What the allowances of each address count the account's gate connection by, or empty.
    std::string AddressOf(AccountId account) const;

    const engine::Clock& clock_;
    Accounts& accounts_;
    LoginKeys& keys_;
    Presence& presence_;
    RoomService& rooms_;
    Friends friends_;
    const std::string voiceSecret_;
    VoiceTickets& voiceTickets_;
    bool toldOfFullStore_ = false;
    std::map<std::type_index, std::function<void(Connection&, const NetMessage&)>> routes_;
    /// Kept across logins.
    Ledger& allowances_;
};

} // namespace server
