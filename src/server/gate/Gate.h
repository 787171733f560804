#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "server/PlayerText.h"
#include "server/ServerLimits.h"
#include "server/gate/Allowances.h"
#include "server/gate/Friends.h"
#include "server/transport/Attempts.h"
#include "server/transport/Connection.h"

namespace server {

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
    /// World lines that one account may send at once, and how soon it may send each further one. The client's lock
    /// lets three lines through and then waits fifteen seconds, and two lines at the end of one of its ten-second
    /// windows may come just before those three; this lets all of that through, with room for a late line.
    static constexpr double kWorldBurst = 5;
    static constexpr double kWorldSecondsPerLine = 4;
    /// The client does not limit the other channels; this is faster than anyone types.
    static constexpr double kTalkBurst = 10;
    static constexpr double kTalkSecondsPerLine = 1;

    /// `voiceSecret` makes each player's voice key, which the login reply carries with a ticket from `voiceTickets`.
    Gate(const engine::Clock& clock, const ServerLimits& limits, Accounts& accounts, LoginKeys& keys,
         Presence& presence, RoomService& rooms, std::string voiceSecret, VoiceTickets& voiceTickets);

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
    // Kept across logins.
    Allowances worldLines_;
    Allowances otherLines_;
    Attempts failedJoinsByAccount_;
    Attempts failedJoinsByAddress_;
};

} // namespace server
