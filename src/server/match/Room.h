#pragma once

#include <list>
#include <vector>

#include "server/bots/Bots.h"
#include "server/match/Guest.h"
#include "server/match/Match.h"

namespace engine {
class Clock;
}

namespace server {

class Players;

/// A match with its bots and the people's connections. It turns the match's events into messages.
class Room {
public:
    struct Setup {
        int64_t id;
        bool custom;
        MatchSetup match;
        uint16_t port; ///< Of the match server.
        bool idleBots;
    };

    Room(Setup setup, BotKit& kit, Players& players, const engine::Clock& clock);

    int64_t Id() const { return setup_.id; }
    Match& GetMatch() { return match_; }
    Bots& GetBots() { return bots_; }
    std::vector<AccountId> People() const;
    bool Custom() const { return setup_.custom; }
    bool HasSeatFree() const;
    bool Empty() const { return guests_.empty(); }
    Guest* GuestOf(AccountId account);
    Guest* GuestWith(int64_t ticket);

    /// Needs a free seat, or a bot's. The bots come with the next `Update`.
    void Seat(AccountId account, MatchType matchType, Outfit outfit);
    void Unseat(AccountId account);
    void Enter(Guest& guest, std::shared_ptr<Connection> connection);
    void SceneLoaded(Guest& guest);
    void ConnectionLost(Guest& guest);
    /// Returns the `result` of the acknowledgement.
    int32_t Start(AccountId requester);
    bool Invite(AccountId sender, AccountId target);

    void Update();

private:
    double Now() const;
    void TendGuests();
    void FillWithBots();
    void StartWhenGathered();
    void FollowPhase();
    void PassMasterOn();

    // RoomMessages.cpp
    void Call(Guest& guest);
    void Welcome(Guest& guest);
    void AnnounceArrival(const Player& player);
    void AnnounceDeparture(PlayerId id);
    void AnnounceMaster(AccountId previous);
    void AnnounceState(ServerGameState state);
    void TellEntered(const NetMessage& message);
    void SendEvents();
    void SendSamples(Guest& guest, const std::vector<PlayerId>& ids);
    void SendClock(Guest& guest);

    const Setup setup_;
    Players& players_;
    const engine::Clock& clock_;
    const double openedAt_;
    Match match_;
    Bots bots_;
    std::list<Guest> guests_; ///< In the order of their coming.
    AccountId master_ = kNoAccount;
    int64_t ticks_ = 0;
    double nextClockAt_ = 0;
    double gatheredAt_ = kNever;
    Phase phase_ = Phase::Waiting;
};

} // namespace server
