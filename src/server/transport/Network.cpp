#include "server/transport/Network.h"

#include <poll.h>

#include "engine/base/Log.h"
#include "protocol/FrameSocket.h"

namespace server {
namespace {

/// Keeps three ports within the usual limit of 1024 open files.
constexpr size_t kMaxConnectionsPerPort = 300;

} // namespace

struct Network::Port {
    Port(const protocol::Endpoint& local, ConnectionHandler& handler) : acceptor(local), handler(handler) {}

    protocol::FrameAcceptor acceptor;
    ConnectionHandler& handler;
    std::vector<std::shared_ptr<Connection>> connections;
};

Network::Network(std::string host, const engine::Clock& clock) : host_(std::move(host)), clock_(clock) {}

Network::~Network() = default;

uint16_t Network::Listen(ConnectionHandler& handler, uint16_t preferredPort) {
    try {
        ports_.emplace_back(protocol::Endpoint{host_, preferredPort}, handler);
    } catch (const std::runtime_error&) {
        if (preferredPort == 0) throw;
        return Listen(handler);
    }
    Watch(ports_.back().acceptor.Handle());
    return ports_.back().acceptor.Port();
}

void Network::Poll() {
    for (Port& port : ports_) {
        Accept(port);
        for (const auto& connection : port.connections) connection->Receive(port.handler);
        Sweep(port);
    }
}

void Network::Accept(Port& port) {
    while (auto socket = port.acceptor.Accept()) {
        if (port.connections.size() >= kMaxConnectionsPerPort) return;
        port.connections.push_back(std::make_shared<Connection>(std::move(socket), clock_));
    }
}

void Network::Sweep(Port& port) {
    std::erase_if(port.connections, [&](const std::shared_ptr<Connection>& connection) {
        if (connection->IsOpen()) return false;
        try {
            port.handler.OnClosed(*connection);
        } catch (const std::exception& error) {
            engine::Log::Error("[Server] {}", error.what());
        }
        return true;
    });
}

void Network::Flush() {
    for (Port& port : ports_) {
        for (const auto& connection : port.connections) connection->Flush();
    }
}

void Network::Wait(std::chrono::milliseconds limit) const {
    std::vector<pollfd> sockets;
    for (const int handle : watched_) sockets.push_back({.fd = handle, .events = POLLIN});
    for (const Port& port : ports_) {
        for (const auto& connection : port.connections) {
            sockets.push_back({.fd = connection->socket_->Handle(), .events = POLLIN});
        }
    }
    ::poll(sockets.data(), sockets.size(), static_cast<int>(limit.count()));
}

} // namespace server
