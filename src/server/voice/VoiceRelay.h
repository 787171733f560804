#pragma once

#include <functional>
#include <map>
#include <optional>

#include "protocol/VoiceWire.h"
#include "server/ServerLimits.h"
#include "server/transport/Connection.h"
#include "server/voice/ClipStore.h"
#include "server/voice/VoiceTickets.h"

class C2V_Download;
class C2V_EnterRoom;
class C2V_Upload;
class V2C_Answer;
class VoiceSpeech;

namespace engine {
class Settings;
}

namespace server {

/// Passes each player's speech on to the others in the same match, and holds their voice messages. It decodes nothing,
/// and of the rules it keeps one: a ghost's speech goes to the other ghosts alone. Whom else a player may hear is for
/// that player's client to decide.
class VoiceRelay : public ConnectionHandler {
public:
    /// The id of the room that a player sits in.
    using Seating = std::function<std::optional<int64_t>(AccountId)>;
    /// Whether a seated player is a ghost, whose voice only the other ghosts may hear.
    using Haunting = std::function<bool(AccountId)>;

    /// With `tickets` a person's room entry, upload or download must name the ticket of the person's login, is taken
    /// once, and must carry a time within `entrySeconds` of this clock's; without, as for a relay that stands alone,
    /// the signature and the seat suffice. Without `ghosts` nobody is one.
    VoiceRelay(const engine::Settings& settings, const engine::Clock& clock, Seating seating,
               VoiceTickets* tickets = nullptr, double entrySeconds = ServerLimits().voiceEntrySeconds,
               Haunting ghosts = {});

    void OnMessage(Connection& connection, const NetMessage& message) override;
    void OnClosed(Connection& connection) override;
    /// Sends away those who have left their match, and forgets old messages.
    void Update();

private:
    struct Caller {
        AccountId account;
        int64_t room;
    };
    struct Member {
        std::shared_ptr<Connection> connection;
        int64_t room;
        int framesThisSecond = 0;
        bool ghost = false;
        double ghostSeenAt = 0;
    };
    using Access = VoiceTickets::Purpose;

    /// Takes the request's sequence number when it is one of those that are taken once.
    std::optional<Caller> Check(const std::string& auth, Access access) const;
    bool TakenOnce(AccountId account) const;
    bool Fresh(const protocol::VoiceIdentity& identity) const;
    V2C_Answer Enter(Connection& connection, const C2V_EnterRoom& request);
    V2C_Answer Upload(const C2V_Upload& request);
    V2C_Answer Download(const C2V_Download& request) const;
    void PassOn(AccountId speaker, VoiceSpeech speech);
    void SeeWhetherGhost(AccountId account, Member& member);

    const std::string appId_;
    /// Makes each user's key.
    const std::string secret_;
    const engine::Clock& clock_;
    const Seating seating_;
    const Haunting ghosts_;
    VoiceTickets* const tickets_;
    const double entrySeconds_;
    std::map<AccountId, Member> members_;
    ClipStore clips_;
    double nextUpdateAt_ = 0;
};

} // namespace server
