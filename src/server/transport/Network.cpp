#include "server/transport/Network.h"

#include <algorithm>

#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "protocol/FrameSocket.h"

namespace server {
namespace {

/// The ports that people stay connected to. The realm's connections last only as long as a login.
constexpr rlim_t kLastingPorts = 3;
/// Of each port.
constexpr int kMostAcceptedPerPoll = 256;
/// Open files kept for the database, the log, the listening sockets and HTTP.
constexpr rlim_t kOtherFiles = 100;

/// Raises the limit of open files as far as the system lets a process, and shares it out between the ports.
size_t ConnectionsPerPort(rlim_t wantedPerPort) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    const rlim_t wanted = wantedPerPort * kLastingPorts + kOtherFiles;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = std::min(wanted, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur <= kOtherFiles) return 0;
    return std::min(wantedPerPort, (files.rlim_cur - kOtherFiles) / kLastingPorts);
}

} // namespace

struct Network::Port {
    Port(const protocol::Endpoint& local, ConnectionHandler& handler) : acceptor(local), handler(handler) {}

    protocol::FrameAcceptor acceptor;
    ConnectionHandler& handler;
    std::vector<std::shared_ptr<Connection>> connections;
    /// How many of the connections each remote host holds.
    std::map<std::string, int, std::less<>> held;
};

Network::Network(std::string host, const engine::Clock& clock, const ServerLimits& limits)
    : host_(std::move(host)),
      clock_(clock),
      limits_(limits),
      maxConnectionsPerPort_(ConnectionsPerPort(limits.connectionsPerPort)),
      ledger_(clock, limits.allowances),
      interest_(epoll_create1(EPOLL_CLOEXEC)) {
    if (interest_ < 0) throw std::runtime_error("cannot watch sockets: too many open files");
}

Network::~Network() {
    ports_.clear();
    close(interest_);
}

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
    // One question to the system for all connections, where a read from each would cost one each.
    size_t watched = ports_.size();
    for (const Port& port : ports_) watched += port.connections.size();
    events_.resize(watched);
    const int count = epoll_wait(interest_, events_.data(), static_cast<int>(events_.size()), 0);
    for (int i = 0; i < count; ++i) {
        if (auto* connection = static_cast<Connection*>(events_[i].data.ptr)) connection->heard_ = true;
    }
    for (Port& port : ports_) {
        Accept(port);
        for (const auto& connection : port.connections) {
            if (std::exchange(connection->heard_, false)) {
                connection->Receive(port.handler);
            } else {
                connection->Expire();
            }
        }
        Sweep(port);
    }
}

void Network::Accept(Port& port) {
    // A connection that is refused is closed at once and unlogged, so that a flood holds nothing and writes nothing;
    // and each poll takes only so many, so that a flood of them cannot hold up the rest.
    for (int taken = 0; taken < kMostAcceptedPerPoll; ++taken) {
        auto socket = port.acceptor.Accept();
        if (!socket) return;
        const std::string& host = socket->Remote().host;
        if (!Admits(port, host)) continue;
        ++port.held[host];
        const auto& connection = port.connections.emplace_back(
            std::make_shared<Connection>(std::move(socket), clock_, limits_.admissionSeconds, &ledger_));
        // Closing the socket takes it out of the set.
        epoll_event interest{.events = EPOLLIN, .data = {.ptr = connection.get()}};
        epoll_ctl(interest_, EPOLL_CTL_ADD, connection->socket_->Handle(), &interest);
        connection->heard_ = true;
    }
}

bool Network::Admits(const Port& port, const std::string& host) const {
    const size_t taken = port.connections.size();
    if (taken >= maxConnectionsPerPort_) return false;
    const auto held = port.held.find(host);
    if (held == port.held.end()) return true;
    const size_t keptFree = std::min<size_t>(limits_.connectionsKeptFree, maxConnectionsPerPort_ - 1);
    return held->second < limits_.connectionsPerAddress && taken < maxConnectionsPerPort_ - keptFree;
}

void Network::Sweep(Port& port) {
    std::erase_if(port.connections, [&](const std::shared_ptr<Connection>& connection) {
        if (connection->IsOpen()) return false;
        const auto held = port.held.find(connection->RemoteHost());
        if (held != port.held.end() && --held->second <= 0) port.held.erase(held);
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

void Network::Watch(int handle) {
    epoll_event interest{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_ctl(interest_, EPOLL_CTL_ADD, handle, &interest);
}

void Network::Wait(std::chrono::milliseconds limit) const {
    // What it finds is found again by `Poll`, as long as it is not read.
    epoll_event event;
    epoll_wait(interest_, &event, 1, static_cast<int>(limit.count()));
}

} // namespace server
