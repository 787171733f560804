#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/MatchEnums.h"
#include "protocol/Messages.h"
#include "server/AccountId.h"

namespace server {

class Connection;

/// A person's way into a room, and the line to their client once they are in.
struct Guest {
    enum class Stage {
        Seated,  ///< Not yet told: the scene of the last match closes whichever session exists as it ends.
        Called,  ///< Has the ticket.
        Entered, ///< Is loading the match scene.
        Loaded,
    };

    /// Sends at once, if there is a connection.
    void Send(const NetMessage& message) const;
    /// Holds the message until the client's scene can take it. What another player's request sends, `from` that
    /// player, goes by `Connection::Push`, and only so much of it is held.
    void Deliver(const NetMessage& message, AccountId from = kNoAccount);
    void ReleaseHeld();
    bool Listening() const { return stage == Stage::Loaded && connection; }

    AccountId account;
    int64_t ticket;
    MatchType matchType;
    Stage stage = Stage::Seated;
    /// When a seated guest is called, and when any other who is not listening loses the seat.
    double deadline;
    std::shared_ptr<Connection> connection;
    std::vector<std::shared_ptr<const NetMessage>> held;
    int heldFromOthers = 0;
};

} // namespace server
