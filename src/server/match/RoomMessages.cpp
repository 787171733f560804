/*
 * Builds and sends the room's messages to its guests. A guest is called over its existing link to
 * the server, then welcomed on the match connection, and from then on hears of arrivals,
 * departures, events, positions and the clock. `Deliver` carries the news that a guest must not
 * miss, while `Send` is for what has to go out at once. Announcements flush the match's waiting
 * events first, so that messages keep the order in which things happened.
 */
#include "protocol/FrameSocket.h"
#include "protocol/MapDraw.h"
#include "protocol/Match.pb.h"
#include "server/gate/Players.h"
#include "server/match/Room.h"

namespace server {
namespace {

void Describe(GamerInfo& info, const Player& player) {
    info.set_userid(player.id);
    info.set_idinroom(player.seat);
    // Each player is described as an astronaut whatever their role, so neither the roster nor an
    // arrival gives away a side.
    info.set_teamid(static_cast<int32_t>(ActorType::Astronaut));
    info.set_color(player.color);
    // `isBot` stays 0 for everyone: a client does not glide a player that it knows for a bot.
    GamerBundle& bundle = *info.mutable_bundle();
    bundle.set_accountid(player.id);
    bundle.set_name(player.name);
    bundle.set_hat(player.outfit.hat);
    bundle.set_skin(player.outfit.skin);
    bundle.set_pet(player.outfit.pet);
}

void Describe(GameBaseConfig& config, GameMode mode, MatchType matchType) {
    config.set_gamemode(static_cast<int32_t>(mode));
    config.set_matchtype(static_cast<int32_t>(matchType));
}

MPC2C_Brocast Envelope(const Event& event) {
    MPC2C_Brocast message;
    message.set_accountid(event.envelope);
    message.set_channel(static_cast<int32_t>(event.channel));
    message.set_info(event.body);
    return message;
}

MP2C_SyncGameState StateMessage(ServerGameState state) {
    MP2C_SyncGameState message;
    message.set_gamestate(static_cast<int32_t>(state));
    return message;
}

MP2C_SyncMasterChange MasterMessage(AccountId master) {
    MP2C_SyncMasterChange message;
    message.set_master(master);
    return message;
}

} // namespace

void Room::Call(Guest& guest) {
    MP2C_SyncMapServer message;
    // Goes through `players_` because the guest has no match connection yet. The address is the
    // host as this guest reaches it, and the ticket is what `GuestWith` later finds the guest by.
    message.set_mapadress(protocol::Endpoint{players_.HostSeenBy(guest.account), setup_.port}.ToString());
    message.set_realmid(guest.ticket);
    players_.Send(guest.account, message);
}

/// All on the match connection, so that the map change, which loads the scene, is sure to come last.
void Room::Welcome(Guest& guest) {
    MP2C_FirstEnterMap roster;
    roster.set_roomid(setup_.id);
    for (const Player& player : match_.State().players) Describe(*roster.add_gamers(), player);
    guest.Send(roster);
    guest.Send(MasterMessage(master_));
    guest.Send(StateMessage(ServerGameState::Waiting));

    MP2C_MapChange change;
    // Drawn from the room's id just as in the constructor, so the client loads the map whose arena
    // the match uses.
    change.mutable_mapinfo()->set_mapid(static_cast<int32_t>(MapDraw(setup_.id).Map()));
    change.mutable_mapinfo()->set_randomseed(static_cast<int32_t>(setup_.match.seed));
    Describe(*change.mutable_config(), setup_.match.mode, guest.matchType);
    change.set_creategamemode(setup_.custom ? kCreatedAsCustomRoom : kCreatedByQuickMatch);
    change.set_gameroomid(setup_.id);
    guest.Send(change);
}

bool Room::Invite(AccountId sender, AccountId target) {
    // Bots do not stand in the way, as a seat held by one counts as free.
    if (!setup_.custom || !HasSeatFree() || GuestOf(target) || !players_.IsOnline(target)) return false;
    D2C_CustomGameInvite invitation;
    *invitation.mutable_sender() = players_.ProfileOf(sender);
    Describe(*invitation.mutable_config(), setup_.match.mode, MatchType::JoinRoom);
    invitation.set_gameroomid(setup_.id);
    players_.Push(target, invitation, sender);
    return true;
}

/// Those who have yet to enter will find the change in their welcome.
void Room::TellEntered(const NetMessage& message) {
    // Events that happened before this change must reach the guests before the news of it.
    SendEvents();
    for (Guest& guest : guests_) {
        // Relies on the stages being declared in the order in which a guest passes through them.
        if (guest.stage >= Guest::Stage::Entered) guest.Deliver(message);
    }
}

void Room::AnnounceArrival(const Player& player) {
    MP2C_GamerEnterMap message;
    Describe(*message.mutable_gamer(), player);
    TellEntered(message);
}

void Room::AnnounceDeparture(PlayerId id) {
    MP2C_LeaveGame message;
    message.set_accountid(id);
    TellEntered(message);
}

void Room::AnnounceMaster(AccountId previous) {
    // `master_` must already hold the new master. The change is told twice, as a message of its
    // own and as a broadcast that also names the previous master.
    TellEntered(MasterMessage(master_));
    const auto packet = Packet(BrocastType::SyncChangeMaster).Write(master_).Write(previous);
    TellEntered(Envelope({kNobody, ChannelType::All, packet.CloneBytes()}));
}

void Room::AnnounceState(ServerGameState state) {
    // Goes to guests of any stage, unlike `TellEntered`: the welcome reports the waiting state
    // whatever the phase, so it would not tell a late entrant of the change.
    for (Guest& guest : guests_) guest.Deliver(StateMessage(state));
}

void Room::SendEvents() {
    // Taking the events empties the queue, so each is wrapped once and offered to the guests in
    // turn. `MayReceive` decides who gets it, which keeps private events from the rest.
    for (const Event& event : match_.TakeEvents()) {
        const MPC2C_Brocast message = Envelope(event);
        for (Guest& guest : guests_) {
            if (match_.State().MayReceive(event, guest.account)) {
                guest.Deliver(message, event.relayed ? event.envelope : kNobody);
            }
        }
    }
}

void Room::SendSamples(Guest& guest, const std::vector<PlayerId>& ids) {
    // Positions are dropped, not held, for a guest who is not listening; `SceneLoaded` sends a
    // fresh set once it is.
    if (!guest.Listening()) return;
    MP2C_SyncPR message;
    for (const PlayerId id : ids) {
        // A client moves its own figure, so it is not sent its own sample here.
        if (id == guest.account) continue;
        // Each id must belong to a player still in the match, as the result is used without a
        // test.
        const Player& player = *match_.State().Find(id);
        SyncGamerData& sample = *message.add_datas();
        sample.set_accountid(id);
        sample.mutable_gamerdata()->set_x(player.position.x);
        sample.mutable_gamerdata()->set_y(player.position.y);
        sample.mutable_gamerdata()->set_bits(match_.State().StatusBits(player));
    }
    // Nothing is sent when the guest was the only one who moved.
    if (message.datas_size() > 0) guest.Send(message);
}

/// Never held: a client measures the server's pace from when the samples arrive.
void Room::SendClock(Guest& guest) {
    // The room's age in seconds, on the same scale as the match's ticks.
    const auto packet = Packet(BrocastType::SyncTotalTime).Write(static_cast<float>(Now()));
    guest.Send(Envelope({kNobody, ChannelType::All, packet.CloneBytes()}));
}

} // namespace server
