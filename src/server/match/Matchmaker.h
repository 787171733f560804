#pragma once

#include <list>
#include <optional>
#include <vector>

#include "server/ServerOptions.h"
#include "server/gate/RoomService.h"
#include "server/match/MatchPort.h"
#include "server/match/Room.h"

namespace server {

class Network;

/// Puts people into rooms, by quick match or by a room's code, and keeps the rooms for as long as a person is in them.
class Matchmaker final : public RoomService {
public:
    Matchmaker(const ServerOptions& options, const engine::Clock& clock, Network& network, Players& players);

    // Null when there is none.
    Room* RoomOf(AccountId account);
    Room* RoomWith(int64_t ticket);
    /// The id of the room that a person may talk in. Whoever stages a scene may also lend its idle bots a voice.
    std::optional<int64_t> VoiceRoomOf(AccountId player);
    /// Whether the person has died in a classic match, and may be heard by the dead alone, as the clients' hearing
    /// rules have it. A caught hider is no ghost to them.
    bool IsGhost(AccountId player);

    void StartQuickMatch(AccountId account, const C2G_StartPreCreateGameMatch& request) override;
    void CancelQuickMatch(AccountId account) override;
    void CreateRoom(AccountId account, const GameBaseConfig& config) override;
    int32_t JoinRoom(AccountId account, int64_t roomId) override;
    void OnLogout(AccountId account) override;
    std::vector<AccountId> RoomMatesOf(AccountId account) const override;
    void Update() override;

private:
    struct Applicant {
        AccountId account;
        GameMode mode;
        Outfit outfit;
        double since;
    };

    /// The room where a person may talk, or null.
    Room* VoiceRoomHolding(AccountId player);
    Room& OpenRoom(GameMode mode, bool custom);
    int64_t NewRoomId();
    /// Out of the queue and out of any room.
    void Withdraw(AccountId account);
    void Gather(GameMode mode);
    /// Tells those waiting for a match of the mode how many they are, now that `cause` came or went.
    void AnnounceQueue(GameMode mode, AccountId cause);

    const ServerOptions& options_;
    const engine::Clock& clock_;
    Players& players_;
    engine::RandomGenerator random_;
    BotKit kit_;
    std::vector<Applicant> queue_; ///< Longest waiting first.
    std::list<Room> rooms_;
    MatchPort port_{*this};
    uint16_t portNumber_;
};

} // namespace server
