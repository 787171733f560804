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

/// Every listening port of the server and the connections made to it, all served by one thread.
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

    void Accept(Port& port);
    /// Whether a new connection from `host` may have a slot of the port.
    bool Admits(const Port& port, const std::string& host) const;
    static void Sweep(Port& port);

    std::string host_;
    const engine::Clock& clock_;
    const ServerLimits limits_;
    const size_t maxConnectionsPerPort_;
    Ledger ledger_;
    /// The epoll set of every socket: connections carry their `Connection`, the others none.
    int interest_;
    std::vector<epoll_event> events_;
    std::list<Port> ports_;
};

} // namespace server
