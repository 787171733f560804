/*
 * Turns what a player's client sends into calls on the account store, the friends, the rooms and
 * the chat. The constructor fills `routes_`, a table keyed by message type, and `OnMessage` looks
 * each message up there once the connection has an account; until then it accepts nothing but the
 * login. `Login` and `OnClosed` are the two ends of a session, and `Presence` decides between them
 * which connection counts as the account's. A second login ends the first session completely
 * before it builds its own, so the order of the steps in `Login` matters.
 */
#include "server/gate/Gate.h"

#include <algorithm>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/Account.pb.h"
#include "protocol/Login.pb.h"
#include "protocol/OuterOpcode.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/VoiceWire.h"
#include "server/PlayerText.h"
#include "server/gate/Presence.h"
#include "server/gate/RoomService.h"
#include "server/realm/LoginKeys.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/transport/Connection.h"
#include "server/transport/Ledger.h"
#include "server/voice/VoiceTickets.h"

namespace server {
namespace {

// The same for each account: `SendRecords` looks nothing up for it.
constexpr int kFullCredit = 100;

// `Ack` cannot be deduced, so the caller names it. The cast lets one helper take an enum as well
// as the plain `int32_t` that `JoinRoom` returns.
template <class Ack>
Ack AckWith(auto result) {
    Ack ack;
    ack.set_result(static_cast<int32_t>(result));
    return ack;
}

} // namespace

// The handlers that are routed here capture `this`, so the gate must stay where it was built. What
// is passed by reference is kept by reference and has to outlive it.
Gate::Gate(const engine::Clock& clock, const ServerLimits& limits, Accounts& accounts, LoginKeys& keys,
           Presence& presence, RoomService& rooms, std::string voiceSecret, VoiceTickets& voiceTickets,
           Ledger& allowances, std::string_view nearbyKey)
    : clock_(clock),
      accounts_(accounts),
      keys_(keys),
      presence_(presence),
      rooms_(rooms),
      friends_(clock, limits.nearbyMoveSeconds, accounts, presence, nearbyKey),
      voiceSecret_(std::move(voiceSecret)),
      voiceTickets_(voiceTickets),
      allowances_(allowances) {
    RouteAccount();
    RouteSocial();
    RouteRooms();
}

template <class Request, class Serve>
void Gate::Route(Serve serve) {
    // A request that the table of allowances has no row for does not build.
    static_assert(KindOfMessage<Request>::kind != RequestKind::Unlisted);
    // The key is the exact type of the message, and `OnMessage` searches by the exact type too.
    // That is what makes the `static_cast` below valid without a check. Routing a type a second
    // time would replace its first handler.
    routes_[typeid(Request)] = [serve](Connection& connection, const NetMessage& message) {
        const auto& request = static_cast<const Request&>(message);
        // The return type of `serve` decides at compile time whether there is a reply. The call
        // with `kNoAccount` is never run; it only names that type.
        if constexpr (std::is_void_v<decltype(serve(kNoAccount, request))>) {
            serve(connection.Account(), request);
        } else {
            connection.Reply(request, serve(connection.Account(), request));
        }
    };
}

void Gate::RouteAccount() {
    Route<C2G_HeartBeat>([](AccountId, auto&) { return G2C_HeartBeat(); });
    Route<C2G_Rename>([this](AccountId me, auto& request) { Rename(me, request.name()); });
    Route<C2G_ChangeAvatar>([this](AccountId me, auto& request) { accounts_.SetAvatar(me, request.avatarid()); });
    Route<C2G_Feedback_Ntt>(
        [this](AccountId me, auto& request) { accounts_.AddFeedback(me, clock_.UnixMillis(), request); });
}

void Gate::RouteSocial() {
    Route<C2G_MakeFriendReq>([this](AccountId me, auto& request) {
        return AckWith<G2C_MakeFriendAck>(friends_.Follow(me, request.targetaccountid()));
    });
    Route<C2G_RemoveFriendReq>([this](AccountId me, auto& request) {
        return AckWith<G2C_RemoveFriendAck>(friends_.Unfollow(me, request.targetaccountid()));
    });
    Route<C2G_AddLike>([this](AccountId me, auto& request) { friends_.Like(me, request.targetaccountid()); });
    Route<C2G_SearchPlayerReq>(
        [this](AccountId, auto& request) { return friends_.Search(request.accountid(), request.name()); });
    Route<C2G_SyncLocation>(
        [this](AccountId me, auto& request) { friends_.SetLocation(me, request.lat(), request.lng()); });
    Route<C2G_GetNearByReq>([this](AccountId me, auto&) { return friends_.Near(me); });
    Route<C2G_TalkTo>([this](AccountId me, auto& request) { Talk(me, request); });
}

void Gate::RouteRooms() {
    Route<C2G_StartPreCreateGameMatch>([this](AccountId me, auto& request) { rooms_.StartQuickMatch(me, request); });
    Route<C2MH_CancleMatch>([this](AccountId me, auto&) { rooms_.CancelQuickMatch(me); });
    Route<C2G_CreateCustomGame>([this](AccountId me, auto& request) { rooms_.CreateRoom(me, request.config()); });
    // Goes through the gate's own `JoinRoom` rather than straight to `rooms_`, because failed
    // codes have to be counted.
    Route<C2G_JoinCustomGameReq>([this](AccountId me, auto& request) {
        return AckWith<G2C_JoinCustomGameAck>(JoinRoom(me, request.gameroomid()));
    });
}

void Gate::OnMessage(Connection& connection, const NetMessage& message) {
    // An account on the connection is the only mark of a finished login. A login message that
    // comes after it has no route, so it is logged and ignored like any other unrouted type.
    if (connection.Account() == kNoAccount) return Login(connection, message);

    const auto route = routes_.find(typeid(message));
    if (route == routes_.end()) return engine::Log::Info("[Gate] ignored {}", protocol::NameOf(message));
    try {
        route->second(connection, message);
    } catch (const StoreFull& full) {
        // Nothing was stored and nothing is acknowledged, but a full disk is no fault of the player's to be cut off
        // for.
        if (!std::exchange(toldOfFullStore_, true)) engine::Log::Warning("[Gate] refusing changes: {}", full.what());
    }
}

void Gate::OnClosed(Connection& connection) {
    const AccountId account = connection.Account();
    // Lets only the account's current connection end the session. A kicked connection has already
    // been through here from `Kick`, so if it is reported again it must not log out the login that
    // replaced it. A connection that never got as far as `Presence::Add` stops here as well.
    if (presence_.ConnectionOf(account).get() != &connection) return;
    // Goes first so that the account already counts as offline while the rooms handle the logout:
    // a `SetState` made then sends the friends no second piece of news.
    presence_.Remove(account);
    rooms_.OnLogout(account);
    voiceTickets_.Withdraw(account);
}

void Gate::Login(Connection& connection, const NetMessage& message) {
    // The reply has no `result` to refuse with, so a stranger is simply closed.
    const auto* login = dynamic_cast<const C2G_LoginGate*>(&message);
    if (!login) throw std::runtime_error(protocol::NameOf(message) + " came before the login");
    const std::optional<AccountId> account = keys_.Redeem(login->key());
    if (!account) throw std::runtime_error("its key is unknown, used or expired");

    // Must come before the new session is built. It runs `OnClosed` for the earlier connection,
    // which withdraws the account's voice ticket; run after `Issue`, it would take away the ticket
    // that this reply carries.
    Kick(*account);
    accounts_.SetLastLogin(*account, clock_.UnixMillis());
    // `SendRecords` and `Presence::Add` both ask the connection for its account, so it has to be
    // admitted before either.
    connection.Admit(*account, kMaxSilenceSeconds);

    G2C_LoginGate reply;
    reply.set_userid(*account);
    reply.set_voicekey(protocol::VoiceKeyOf(voiceSecret_, std::to_string(*account)));
    reply.set_voiceticket(voiceTickets_.Issue(*account));
    reply.set_servertime(clock_.UnixMillis());
    connection.Reply(message, reply);
    SendRecords(connection);
    // Comes last, so that the reply and the records go out ahead of anything that is sent through
    // presence, such as chat, which the client would empty again on getting its player record.
    presence_.Add(connection);
}

// Ends the session at once instead of waiting for the socket to report its end. The local
// `earlier` shares ownership, so the connection outlives its removal from `Presence` inside
// `OnClosed`.
void Gate::Kick(AccountId account) {
    const auto earlier = presence_.ConnectionOf(account);
    if (!earlier) return;
    earlier->Send(G2C_Actor_KickGamer_Ntt());
    earlier->Close();
    OnClosed(*earlier);
}

/// Only ever after a login: a client empties its chat when it is sent its player record.
void Gate::SendRecords(Connection& connection) const {
    // `value()` throws if the store has no such account, so a login without a record fails here
    // instead of sending an empty one.
    const Account account = accounts_.Find(connection.Account()).value();

    G2C_SyncPlayerData player;
    player.set_servertime(clock_.UnixMillis());
    C_PlayerData& data = *player.mutable_playerdata();
    data.set_accountid(account.id);
    data.set_name(account.name);
    data.set_avatarid(account.avatar);
    data.set_noramlfininshcount(account.finishedMatches);
    data.set_likecount(account.likeCount);
    connection.Send(player);

    G2C_SyncRankData rank;
    rank.mutable_rankdata(); // No match is ranked, so the record is there and empty.
    connection.Send(rank);

    G2C_SyncBattleData battle;
    battle.mutable_battledata()->set_accountid(account.id);
    battle.mutable_battledata()->set_credit(kFullCredit);
    connection.Send(battle);

    connection.Send(friends_.ListsOf(account.id));
}

void Gate::Rename(AccountId account, std::string_view name) {
    // A name that `UsableName` turns down changes nothing, and the client gets no answer either
    // way.
    if (const auto usable = UsableName(name)) accounts_.SetName(account, *usable);
}

/// Each line first takes from the sender's allowance, so that one that is dropped costs next to nothing.
void Gate::Talk(AccountId sender, const C2G_TalkTo& talk) {
    // The number comes straight from the client and may match no channel, hence the check of
    // `known` before anything is spent or sent.
    const auto channel = static_cast<ChatType>(talk.type());
    const bool toWorld = channel == ChatType::WorldChat;
    const bool known =
        toWorld || channel == ChatType::FriendChat || channel == ChatType::RoomChat || channel == ChatType::TeamChat;
    if (talk.words().empty() || !known) return;
    // World chat draws on an allowance of its own, so using it up leaves the other channels open.
    // A line to somebody who is no friend has been paid for by the time it is dropped.
    if (!allowances_.Take(toWorld ? RequestKind::WorldChat : RequestKind::OtherChat, sender, AddressOf(sender))) return;

    // The sender hears their own line too. A set, because `RoomMatesOf` may name the sender again:
    // for sender 7 with mates 7, 8 and 9, three players get one line each.
    std::set<AccountId> hearers = {sender};
    if (channel == ChatType::FriendChat) {
        if (!friends_.AreFriends(sender, talk.targetaccountid())) return;
        hearers.insert(talk.targetaccountid());
    } else if (!toWorld) {
        // Room and team chat take the same path, so who hears a team line is decided by
        // `RoomMatesOf` alone. Bots among the mates do no harm: `Presence::Push` skips accounts
        // without a connection.
        for (const AccountId mate : rooms_.RoomMatesOf(sender)) hearers.insert(mate);
    }

    D2C_TalkGet line;
    line.set_type(talk.type());
    line.set_words(OneLine(talk.words(), kMaxChatLength));
    line.set_time(clock_.UnixMillis());
    // Both copies carry the target's account, so the sender's own copy also says whom the line was
    // for.
    if (channel == ChatType::FriendChat) line.set_param(talk.targetaccountid());
    *line.mutable_sender() = presence_.ProfileOf(sender);
    // Reaches the sender as well, who is online like the rest; `hearers` is not used for this
    // channel.
    if (toWorld) return presence_.PushToAll(line, sender);
    for (const AccountId hearer : hearers) presence_.Push(hearer, line, sender);
}

/// A code that finds no room counts against the account and its address; past their allowance every code finds none,
/// so that the codes cannot be tried one after another.
int32_t Gate::JoinRoom(AccountId account, int64_t roomId) {
    const std::string address = AddressOf(account);
    // Only asks; the allowance is charged below, once a code has failed, so joins that succeed
    // cost nothing. The refusal looks the same as a wrong code, and a player past the allowance
    // learns nothing from it.
    if (!allowances_.Allows(RequestKind::FailedJoin, account, address)) return RoomService::kNoSuchRoom;
    const int32_t result = rooms_.JoinRoom(account, roomId);
    if (result == RoomService::kNoSuchRoom) allowances_.Count(RequestKind::FailedJoin, account, address);
    return result;
}

std::string Gate::AddressOf(AccountId account) const {
    const auto connection = presence_.ConnectionOf(account);
    return connection ? connection->Origin() : std::string();
}

} // namespace server
