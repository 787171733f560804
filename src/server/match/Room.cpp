/*
 * Runs one match for the people connected to it, from their seating to the end. Each guest moves
 * through the stages Seated, Called, Entered and Loaded, and `TendGuests` drops those who miss a
 * deadline on the way. `Update` is the heartbeat: it tends guests, fills seats with bots, advances
 * the match in fixed ticks, then sends events, positions and the clock. Deadlines and ticks are
 * counted in seconds since the room opened.
 */
#include "server/match/Room.h"

#include <algorithm>
#include <cmath>

#include <sodium.h>

#include "engine/base/Checked.h"
#include "engine/base/Clock.h"
#include "protocol/MapDraw.h"
#include "protocol/Social.pb.h"
#include "server/gate/Players.h"
#include "server/transport/Connection.h"

namespace server {
namespace {

constexpr double kCallDelay = 1;
constexpr double kEntryTime = 30;
constexpr double kReconnectTime = 10;
/// A quick match lets its players look around the waiting room for this long.
constexpr double kLookAround = 4;

constexpr int32_t kNotTheMaster = -1;
constexpr int32_t kAlreadyStarted = -2;

/// Whoever has it plays as that account, so it never comes from the seeded generator.
int64_t NewTicket() {
    uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    // The shift clears the sign bit and the last bit is set, so a ticket is positive and never 0:
    // 8 becomes 4, then 5.
    return static_cast<int64_t>(bits >> 1 | 1);
}

} // namespace

// The map follows from the room's id alone, so `Welcome` can work it out again. The bots get a
// seed one above the match's.
Room::Room(Setup setup, BotKit& kit, Players& players, const engine::Clock& clock)
    : setup_(std::move(setup)),
      players_(players),
      clock_(clock),
      openedAt_(clock.Seconds()),
      match_(setup_.match, kit.Map(MapDraw(setup_.id).Map()).GetArena(), &kit.WaitingRoom().GetArena()),
      bots_(match_, kit, setup_.match.seed + 1) {
    bots_.SetIdle(setup_.idleBots);
}

double Room::Now() const {
    return clock_.Seconds() - openedAt_;
}

// A copy, so that `TendGuests` can unseat people while it walks the list.
std::vector<AccountId> Room::People() const {
    std::vector<AccountId> people;
    for (const Guest& guest : guests_) people.push_back(guest.account);
    return people;
}

bool Room::HasSeatFree() const {
    // Counts people and not bots, since `Seat` removes a bot to make room for a person.
    return match_.State().phase == Phase::Waiting && engine::Count(guests_) < MatchRules::kSeats;
}

Guest* Room::GuestOf(AccountId account) {
    const auto found = std::ranges::find(guests_, account, &Guest::account);
    return found == guests_.end() ? nullptr : &*found;
}

Guest* Room::GuestWith(int64_t ticket) {
    const auto found = std::ranges::find(guests_, ticket, &Guest::ticket);
    return found == guests_.end() ? nullptr : &*found;
}

void Room::Seat(AccountId account, MatchType matchType, Outfit outfit) {
    if (bots_.Count() > 0) AnnounceDeparture(bots_.Remove());
    AnnounceArrival(match_.Join({.id = account, .name = players_.ProfileOf(account).name(), .outfit = outfit}));
    // The short deadline makes `TendGuests` call the guest to the match server about a second
    // later.
    guests_.push_back(
        {.account = account, .ticket = NewTicket(), .matchType = matchType, .deadline = Now() + kCallDelay});
    if (master_ == kNoAccount) master_ = account;
    players_.SetState(account, ActorOnlineState::EnterRoom);
    bots_.Introduce();
}

void Room::Unseat(AccountId account) {
    // The guest goes first, so it is not told of its own departure and cannot be picked as the
    // next master. References to it are invalid from here on.
    std::erase_if(guests_, [&](const Guest& guest) { return guest.account == account; });
    match_.Leave(account);
    AnnounceDeparture(account);
    players_.SetState(account, ActorOnlineState::Idle);
    if (account == master_) PassMasterOn();
}

void Room::PassMasterOn() {
    // Guests are kept in order of arrival, so the one who has been here longest takes over.
    const AccountId previous = std::exchange(master_, guests_.empty() ? kNoAccount : guests_.front().account);
    AnnounceMaster(previous);
}

void Room::Enter(Guest& guest, std::shared_ptr<Connection> connection) {
    if (guest.connection && guest.connection != connection) guest.connection->Close();
    guest.connection = std::move(connection);
    // A guest who reconnects with the scene already loaded needs no welcome, only what it missed.
    if (guest.stage == Guest::Stage::Loaded) return SceneLoaded(guest);
    guest.stage = Guest::Stage::Entered;
    Welcome(guest);
}

void Room::SceneLoaded(Guest& guest) {
    // Events still waiting in the match go out before the clock and the positions below.
    SendEvents();
    guest.stage = Guest::Stage::Loaded;
    guest.ReleaseHeld();
    SendClock(guest);

    std::vector<PlayerId> everyone;
    for (const Player& player : match_.State().players) {
        const Guest* other = GuestOf(player.id);
        if (player.isBot || (other && other->stage == Guest::Stage::Loaded)) everyone.push_back(player.id);
    }
    SendSamples(guest, everyone);
    // A client takes whoever has the first seat for the master.
    const PlayerId first = match_.State().players.front().id;
    // Names the first seat as the previous master, which corrects a client that took it for the
    // current one.
    if (first != master_) AnnounceMaster(first);
}

void Room::ConnectionLost(Guest& guest) {
    guest.connection.reset();
    // The stage is kept, so a guest who returns in time carries on. Lost at 50, the seat is given
    // up from 60 on.
    guest.deadline = Now() + kReconnectTime;
}

int32_t Room::Start(AccountId requester) {
    // A quick match has no one who may start it, so it gives the same answer as a wrong requester.
    if (!setup_.custom || requester != master_) return kNotTheMaster;
    if (match_.State().phase != Phase::Waiting) return kAlreadyStarted;
    FillWithBots();
    match_.GetReady();
    return 0;
}

void Room::Update() {
    TendGuests();
    if (guests_.empty()) return;
    if (match_.State().phase == Phase::Waiting) {
        FillWithBots();
        if (!setup_.custom) StartWhenGathered();
    }
    // Catches a phase change made since the last update, or just above, before the ticks can move
    // the phase on.
    FollowPhase();
    // A late update runs several ticks to catch up. The time is multiplied out from the tick
    // count, so rounding errors do not add up.
    while ((ticks_ + 1) * Bots::kTick <= Now()) {
        match_.AdvanceTo(++ticks_ * Bots::kTick);
        bots_.Tick();
        FollowPhase();
    }

    // After the events, so that a sample never tells of a death before the kill does.
    const std::vector<PlayerId> moved = match_.TakeMoved();
    const bool clockDue = Now() >= nextClockAt_;
    // Sent at 12.3, the clock is next due at 13. Whole seconds missed by a late update are
    // skipped, not made up.
    if (clockDue) nextClockAt_ = std::floor(Now()) + 1;
    for (Guest& guest : guests_) {
        SendSamples(guest, moved);
        if (clockDue) SendClock(guest);
    }
}

void Room::TendGuests() {
    for (const AccountId account : People()) {
        Guest& guest = *GuestOf(account);
        // A listening guest has no deadline to meet. For the others the first one to pass brings
        // the call, and the next one costs the seat. `Enter` does not extend it, so connecting and
        // loading share the 30 seconds.
        if (guest.Listening() || Now() < guest.deadline) continue;
        if (guest.stage == Guest::Stage::Seated) {
            guest.stage = Guest::Stage::Called;
            guest.deadline = Now() + kEntryTime;
            Call(guest);
            continue;
        }
        if (guest.connection) guest.connection->Close();
        Unseat(account);
    }
}

void Room::FillWithBots() {
    const int wanted = setup_.custom ? MatchRules::kMinPlayers : MatchRules::kSeats;
    if (engine::Count(match_.State().players) >= wanted) return;
    while (engine::Count(match_.State().players) < wanted) AnnounceArrival(bots_.Add());
    bots_.Introduce();
}

void Room::StartWhenGathered() {
    if (!std::ranges::all_of(guests_, &Guest::Listening)) return;
    // Keeps the earliest moment: gathered at 6, the match starts at 10. Somebody who joins at 8
    // holds the start back until they listen, but does not restart the wait.
    gatheredAt_ = std::min(gatheredAt_, Now());
    if (Now() >= gatheredAt_ + kLookAround) match_.GetReady();
}

void Room::FollowPhase() {
    SendEvents();
    // Acts once for each change of phase, after the events that led to it have been sent.
    const Phase before = std::exchange(phase_, match_.State().phase);
    if (before == phase_) return;
    if (phase_ == Phase::Ready) AnnounceState(ServerGameState::Ready);
    if (phase_ == Phase::Over) AnnounceState(ServerGameState::Over);
    for (const Guest& guest : guests_) {
        if (before == Phase::Ready) players_.SetState(guest.account, ActorOnlineState::InGaming);
        if (phase_ == Phase::Over) players_.CountFinishedMatch(guest.account);
    }
}

} // namespace server
