/*
 * Moves people between a queue for quick matches and a list of rooms. Quick applicants wait until
 * `Update` gathers those of one mode into a new room; custom rooms open at once and are joined by
 * their id. Entering any of these goes through `Withdraw` first, so that nobody is queued or
 * seated twice. Rooms sit in a `std::list`, so a pointer to one survives the opening of others,
 * but not the `Update` that drops it once empty.
 */
#include "server/match/Matchmaker.h"

#include <algorithm>
#include <random>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/MapDraw.h"
#include "protocol/Rooms.pb.h"
#include "server/gate/Players.h"
#include "server/transport/Network.h"

namespace server {
namespace {

constexpr double kGatherTime = 2;
/// Five hexadecimal digits, which a person can read out and type.
constexpr int kFirstRoomId = 0x10000;
constexpr int kRoomIdEnd = 0x100000;

constexpr int32_t kRoomFull = -4;

// Any value but Rariredo counts as Classic, so a room or a queue entry has one of the two modes
// that `Update` gathers.
GameMode ModeOf(const GameBaseConfig& config) {
    return GameMode{config.gamemode()} == GameMode::Rariredo ? GameMode::Rariredo : GameMode::Classic;
}

} // namespace

// Members are initialized in the order of their declaration: `port_` must stay declared before
// `portNumber_`, because `Listen` is handed it. The options and the clock are kept by reference
// and must outlive this object.
Matchmaker::Matchmaker(const ServerOptions& options, const engine::Clock& clock, Network& network, Players& players)
    : options_(options),
      clock_(clock),
      players_(players),
      random_(options.seed.value_or(std::random_device{}())),
      kit_(options.configFolder),
      portNumber_(network.Listen(port_)) {}

Room* Matchmaker::RoomOf(AccountId account) {
    const auto found = std::ranges::find_if(rooms_, [&](Room& room) { return room.GuestOf(account); });
    return found == rooms_.end() ? nullptr : &*found;
}

Room* Matchmaker::RoomWith(int64_t ticket) {
    const auto found = std::ranges::find_if(rooms_, [&](Room& room) { return room.GuestWith(ticket); });
    return found == rooms_.end() ? nullptr : &*found;
}

Room* Matchmaker::VoiceRoomHolding(AccountId player) {
    const auto found = std::ranges::find_if(rooms_, [&](Room& room) {
        // With `idleBots` set, a player in the match state is enough, so a bot that is nobody's
        // guest is found too.
        return room.GuestOf(player) || (options_.idleBots && room.GetMatch().State().Find(player));
    });
    return found == rooms_.end() ? nullptr : &*found;
}

std::optional<int64_t> Matchmaker::VoiceRoomOf(AccountId player) {
    const Room* room = VoiceRoomHolding(player);
    return room ? std::optional(room->Id()) : std::nullopt;
}

bool Matchmaker::IsGhost(AccountId player) {
    Room* room = VoiceRoomHolding(player);
    if (!room || room->GetMatch().State().mode != GameMode::Classic) return false;
    const Player* seated = room->GetMatch().State().Find(player);
    return seated && !seated->alive;
}

void Matchmaker::StartQuickMatch(AccountId account, const C2G_StartPreCreateGameMatch& request) {
    // Asking again while queued starts the wait anew, at the back of the queue.
    Withdraw(account);
    const GamerBundle& look = request.bundle();
    // Negative numbers from the client become 0: a hat of -3 is sent on as 0.
    const Outfit outfit{std::max(0, look.hat()), std::max(0, look.skin()), std::max(0, look.pet())};
    queue_.push_back({account, ModeOf(request.config()), outfit, clock_.Seconds()});
    players_.SetState(account, ActorOnlineState::Matching);
    AnnounceQueue(queue_.back().mode, account);
}

/// Too late once the ticket has gone out: the client follows that whatever its screen shows.
void Matchmaker::CancelQuickMatch(AccountId account) {
    Room* room = RoomOf(account);
    // Somebody in no room may still be queued, so `Withdraw` runs for them too.
    if (!room || room->GuestOf(account)->stage == Guest::Stage::Seated) Withdraw(account);
}

void Matchmaker::CreateRoom(AccountId account, const GameBaseConfig& config) {
    Withdraw(account);
    OpenRoom(ModeOf(config), true).Seat(account, MatchType::CustomRoom, {});
}

int32_t Matchmaker::JoinRoom(AccountId account, int64_t roomId) {
    const auto room = std::ranges::find(rooms_, roomId, &Room::Id);
    if (room == rooms_.end() || !room->Custom()) return kNoSuchRoom;
    if (!room->HasSeatFree()) return kRoomFull;
    // Only after both refusals, so that a failed join leaves the person where they were. If this
    // empties the very room being joined, `room` stays valid, since only `Update` erases rooms.
    Withdraw(account);
    room->Seat(account, MatchType::JoinRoom, {});
    return 0;
}

/// A match goes on without the gate.
void Matchmaker::OnLogout(AccountId account) {
    // By the rule for cancelling, a guest past the `Seated` stage keeps the seat, while one still
    // queued or merely seated is taken out.
    CancelQuickMatch(account);
}

std::vector<AccountId> Matchmaker::RoomMatesOf(AccountId account) const {
    for (const Room& room : rooms_) {
        // The list includes the account itself.
        if (auto people = room.People(); std::ranges::count(people, account) > 0) return people;
    }
    return {};
}

void Matchmaker::Update() {
    // Gathering comes first, so a room opened here gets its first update in the same pass.
    for (const GameMode mode : {GameMode::Classic, GameMode::Rariredo}) Gather(mode);
    for (Room& room : rooms_) {
        // Caught room by room, so that an exception in one does not keep the others from their
        // update.
        try {
            room.Update();
        } catch (const std::exception& error) {
            engine::Log::Error("[Server] room {:X}: {}", room.Id(), error.what());
        }
    }
    std::erase_if(rooms_, [](const Room& room) { return room.Empty(); });
}

void Matchmaker::Gather(GameMode mode) {
    const auto first = std::ranges::find(queue_, mode, &Applicant::mode);
    // The longest waiting applicant sets the time for all of the mode: if they came at 10 and
    // another at 11.9, both are seated by the first update from 12 on.
    if (first == queue_.end() || clock_.Seconds() < first->since + kGatherTime) return;

    Room& room = OpenRoom(mode, false);
    for (const Applicant& applicant : queue_) {
        if (applicant.mode == mode && room.HasSeatFree())
            room.Seat(applicant.account, MatchType::QuickMatch, applicant.outfit);
    }
    // Whoever found no seat stays queued with the old `since`, so the next update can open another
    // room for them without a new wait.
    std::erase_if(queue_, [&](const Applicant& applicant) { return room.GuestOf(applicant.account); });
}

Room& Matchmaker::OpenRoom(GameMode mode, bool custom) {
    const Room::Setup setup{
        .id = NewRoomId(),
        .custom = custom,
        .match = {.mode = mode,
                  .sellsGhostCards = !custom,
                  .seed = random_.Next() >> 1,
                  .deal = options_.deal,
                  .allowance = options_.limits,
                  .wardrobe = kit_.Wardrobe(),
                  .skills = kit_.Skills()},
        .port = portNumber_,
        .idleBots = options_.idleBots,
    };
    return rooms_.emplace_back(setup, kit_, players_, clock_);
}

int64_t Matchmaker::NewRoomId() {
    while (true) {
        const int64_t id = random_.Range(kFirstRoomId, kRoomIdEnd);
        // The map follows from the id, so a wanted map is got by drawing ids until one yields it.
        const bool wantedMap = !options_.map || MapDraw(id).Map() == options_.map;
        if (wantedMap && std::ranges::count(rooms_, id, &Room::Id) == 0) return id;
    }
}

void Matchmaker::Withdraw(AccountId account) {
    if (Room* room = RoomOf(account)) room->Unseat(account);
    const auto applicant = std::ranges::find(queue_, account, &Applicant::account);
    if (applicant == queue_.end()) return;
    // Copied before the erasure, which invalidates `applicant`.
    const GameMode mode = applicant->mode;
    queue_.erase(applicant);
    players_.SetState(account, ActorOnlineState::Idle);
    // After the erasure, so that the count no longer includes the one who left.
    AnnounceQueue(mode, account);
}

void Matchmaker::AnnounceQueue(GameMode mode, AccountId cause) {
    G2C_MatchingGamerChange_Ntt message;
    message.set_count(static_cast<int32_t>(std::ranges::count(queue_, mode, &Applicant::mode)));
    for (const Applicant& applicant : queue_) {
        if (applicant.mode == mode) players_.Push(applicant.account, message, cause);
    }
}

} // namespace server
