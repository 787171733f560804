/*
 * Ties client connections to the guests of rooms and passes their messages on. An enter or
 * reconnect request shows a ticket, and Admit binds the connection to that guest's account. After
 * that, RoomOn finds the room afresh for each message and Serve turns the message into a call on
 * the room or its match. Heartbeats are answered even before admission; anything else from a
 * connection without a current guest is dropped.
 */
#include "server/match/MatchPort.h"

#include "protocol/Match.pb.h"
#include "server/match/Matchmaker.h"

namespace server {
namespace {

constexpr int32_t kRefused = -1;

template <class Message>
const Message* As(const NetMessage& message) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing, which lets
    // callers try one type after another.
    return dynamic_cast<const Message*>(&message);
}

template <class Ack>
Ack AckWith(int32_t result) {
    Ack ack;
    ack.set_result(result);
    return ack;
}

} // namespace

void MatchPort::OnMessage(Connection& connection, const NetMessage& message) {
    if (const auto* request = As<C2MP_EnterMapReq>(message)) return Admit<MP2C_EnterMapAck>(connection, *request);
    if (const auto* request = As<C2MP_ReConnnectReq>(message)) return Admit<MP2C_ReConnnectAck>(connection, *request);
    if (As<C2MP_HeartBeatReq>(message)) return connection.Reply(message, MP2C_HeartBeatAck());
    if (Room* room = RoomOn(connection)) Serve(*room, *room->GuestOf(connection.Account()), message);
}

void MatchPort::OnClosed(Connection& connection) {
    if (Room* room = RoomOn(connection)) room->ConnectionLost(*room->GuestOf(connection.Account()));
}

template <class Ack, class Request>
void MatchPort::Admit(Connection& connection, const Request& request) {
    Room* room = matchmaker_.RoomWith(request.realmid());
    Guest* guest = room ? room->GuestWith(request.realmid()) : nullptr;
    // A connection without an account may take the guest of any ticket it shows; one already bound
    // may only show a ticket of the same account.
    const bool admitted = guest && (connection.Account() == kNoAccount || connection.Account() == guest->account);
    connection.Reply(request, AckWith<Ack>(admitted ? 0 : kRefused));
    if (!admitted) return;
    // No limit on silence: a client sends no heartbeat while it loads, nor once the match is over.
    connection.Admit(guest->account);
    // The reply has been handed over by now, ahead of anything that entering sends.
    // shared_from_this needs the connection to be owned by a shared_ptr already.
    room->Enter(*guest, connection.shared_from_this());
}

void MatchPort::Serve(Room& room, Guest& guest, const NetMessage& message) {
    const AccountId account = guest.account;
    if (const auto* sample = As<C2MP_SyncPR>(message)) {
        if (!sample->has_data()) return; // Its defaults would put the player at the origin.
        room.GetMatch().Move(account, {sample->data().x(), sample->data().y()}, sample->data().bits());
    } else if (const auto* event = As<MPC2C_Brocast>(message)) {
        room.GetMatch().Request(account, event->info());
    } else if (As<C2MP_LoadSceneOver>(message)) {
        room.SceneLoaded(guest);
    } else if (As<C2MP_LeaveGame>(message)) {
        room.Unseat(account);
    } else if (As<C2MP_StartCustomGameReq>(message)) {
        guest.connection->Reply(message, AckWith<MP2C_StartCustomGameAck>(room.Start(account)));
    } else if (const auto* invitation = As<C2MP_CustomGameInviteReq>(message)) {
        const bool sent = room.Invite(account, invitation->targetaccountid());
        guest.connection->Reply(message, AckWith<MP2C_CustomGameInviteAck>(sent ? 0 : kRefused));
    }
}

Room* MatchPort::RoomOn(const Connection& connection) {
    Room* room = matchmaker_.RoomOf(connection.Account());
    // After a reconnect the guest holds the new connection, so the late closing of the old one
    // finds no room and doesn't count as a loss.
    return room && room->GuestOf(connection.Account())->connection.get() == &connection ? room : nullptr;
}

} // namespace server
