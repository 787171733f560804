#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <sys/epoll.h>

#include "server/ServerLimits.h"
#include "server/transport/Connection.h"
#include "server/transport/Ledger.h"

namespace server {

/// What the limits of each address count a peer's numeric host by: itself for IPv4, and for IPv6 its /64, which one
/// home or one host is given whole; an IPv4 address written as IPv6 counts as itself. Anything else is kept as it is.
std::string OriginOf(std::string_view host);

/// Every listening port of the server and the connections made to it, all served by one thread. Connections that
/// their port has not admitted yet are newcomers, and share a smaller part of each port: when it is
/// full, or the port is, the next newcomer takes the place of the oldest, so that idle connections from however many
/// addresses cannot keep a player out, and never cost a player who is in the connection.
class Network {
public:
    Network(std::string host, const engine::Clock& clock, const ServerLimits& limits = {});
    ~Network();

    /// Listens on `preferredPort` if that is free, or else on any, and returns the port. Throws `std::runtime_error`.
    uint16_t Listen(ConnectionHandler& handler, uint16_t preferredPort = 0);

    /// Accepts, reads, and calls the handlers. Never blocks.
    void Poll();
    /// Writes what was sent since the last flush.
    void Flush();

    /// Blocks until there is something to poll, but no longer than `limit`.
    void Wait(std::chrono::milliseconds limit) const;
    /// Makes `Wait` also watch a socket that is served elsewhere.
    void Watch(int handle);

    /// What each account and address has left of its allowances, which every message that arrives takes from first,
    /// and which the services take from for what they count themselves.
    Ledger& Allowances() { return ledger_; }

private:
    struct Port;

    /// What a new connection from `origin` may have of the port, with `open` connections of which `newcomers` are.
    enum class Room { Free, OldestNewcomers, None };

    void Accept(Port& port);
    Room RoomFor(const Port& port, const std::string& origin, size_t open, size_t newcomers) const;
    static void Sweep(Port& port);

    std::string host_;
    const engine::Clock& clock_;
    const ServerLimits limits_;
    const size_t maxConnectionsPerPort_;
    Ledger ledger_;
    const size_t maxNewcomersPerPort_;
    /// The epoll set of every socket: connections carry their `Connection`, the others none.
    int interest_;
    std::vector<epoll_event> events_;
    std::list<Port> ports_;
};

} // namespace server
