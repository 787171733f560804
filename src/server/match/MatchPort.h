#pragma once

#include "server/transport/Connection.h"

namespace server {

class Matchmaker;
class Room;
struct Guest;

/// The match server's port. A connection speaks for the guest whose ticket it showed, whatever ids its messages carry.
class MatchPort final : public ConnectionHandler {
public:
    explicit MatchPort(Matchmaker& matchmaker) : matchmaker_(matchmaker) {}

    void OnMessage(Connection& connection, const NetMessage& message) override;
    void OnClosed(Connection& connection) override;

private:
    template <class Ack, class Request>
    void Admit(Connection& connection, const Request& request);
    void Serve(Room& room, Guest& guest, const NetMessage& message);
    /// Null also when the guest has since moved on to another connection or room.
    Room* RoomOn(const Connection& connection);

    Matchmaker& matchmaker_;
};

} // namespace server
