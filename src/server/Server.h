#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "server/AccountId.h"
#include "server/ServerOptions.h"

namespace engine {
class Clock;
}

namespace server {

class Connection;
class Room;

/// The whole server: configuration, realm, gate, matches and voice. Apart from HTTP it works only inside `Poll`, so one
/// thread can step it and a client in turn on a virtual clock.
class Server {
public:
    /// Listens once it returns. Throws `std::runtime_error`, with a line fit to show, for a bad address, a port in
    /// use or a data folder that cannot be written.
    Server(ServerOptions options, const engine::Clock& clock);
    ~Server();

    /// Serves what has arrived and what is due. Never blocks.
    void Poll();
    /// Polls until `Stop`, sleeping while there is nothing to do.
    void Run();
    /// Safe from another thread or a signal handler, and before `Run`.
    void Stop() { stopped_ = true; }

    /// "http://host:port/": all that a client needs to know.
    std::string BaseUrl() const;
    uint16_t HttpPort() const;
    /// "host:port".
    std::string RealmAddress() const;

    /// The room that the account sits in, or null. Through it a test stages scenes with the bots, between two polls.
    Room* RoomOf(AccountId account);
    /// The account's gate connection; null while it is offline.
    std::shared_ptr<Connection> ConnectionOf(AccountId account);

private:
    struct Services;

    std::unique_ptr<Services> services_;
    std::atomic<bool> stopped_ = false;
};

} // namespace server
