#include "server/transport/Network.h"

#include <algorithm>

#include <arpa/inet.h>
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

std::string OriginOf(std::string_view host) {
    std::string text(host);
    in6_addr six{};
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1) return text;
    constexpr size_t kPrefixBytes = 8;
    if (IN6_IS_ADDR_V4MAPPED(&six)) {
        std::array<char, INET_ADDRSTRLEN> four{};
        inet_ntop(AF_INET, &six.s6_addr[12], four.data(), four.size());
        return four.data();
    }
    std::fill(std::begin(six.s6_addr) + kPrefixBytes, std::end(six.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> prefix{};
    inet_ntop(AF_INET6, &six, prefix.data(), prefix.size());
    return std::string(prefix.data()) + "/64";
}

struct Network::Port {
    Port(const protocol::Endpoint& local, ConnectionHandler& handler) : acceptor(local), handler(handler) {}

    protocol::FrameAcceptor acceptor;
    ConnectionHandler& handler;
    std::vector<std::shared_ptr<Connection>> connections;
    /// How many of the connections each origin holds.
    std::map<std::string, int, std::less<>> held;
};

Network::Network(std::string host, const engine::Clock& clock, const ServerLimits& limits)
    : host_(std::move(host)),
      clock_(clock),
      limits_(limits),
      maxConnectionsPerPort_(ConnectionsPerPort(limits.connectionsPerPort)),
      ledger_(clock, limits.allowances),
      maxNewcomersPerPort_(std::min<size_t>(limits.newcomerConnections, maxConnectionsPerPort_)),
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
        // Read before accepting, so that a newcomer whose first request has come is heard before a flood of others
        // can take its place.
        for (const auto& connection : port.connections) {
            if (std::exchange(connection->heard_, false)) {
                connection->Receive(port.handler);
            } else {
                connection->Expire();
            }
        }
        Accept(port);
        Sweep(port);
    }
}

void Network::Accept(Port& port) {
    size_t open = 0;
    size_t newcomers = 0;
    for (const auto& connection : port.connections) {
        open += connection->IsOpen();
        newcomers += connection->IsOpen() && !connection->Admitted();
    }
    // Each is read as soon as it is taken, so that a newcomer gives its place only once it was heard at least once.
    size_t oldest = 0;
    const auto giveUpOldest = [&] {
        for (; oldest < port.connections.size(); ++oldest) {
            Connection& connection = *port.connections[oldest];
            if (!connection.IsOpen() || connection.Admitted()) continue;
            connection.Close();
            --open;
            --newcomers;
            return true;
        }
        return false;
    };
    // A connection that is refused, or gives its place, is closed at once and unlogged, so that a flood holds
    // nothing and writes nothing; and each poll takes only so many, so that a flood of them cannot hold up the rest.
    for (int taken = 0; taken < kMostAcceptedPerPoll; ++taken) {
        auto socket = port.acceptor.Accept();
        if (!socket) return;
        std::string origin = OriginOf(socket->Remote().host);
        const Room room = RoomFor(port, origin, open, newcomers);
        if (room == Room::None || (room == Room::OldestNewcomers && !giveUpOldest())) continue;
        ++port.held[origin];
        const auto& connection = port.connections.emplace_back(
            std::make_shared<Connection>(std::move(socket), clock_, limits_.admissionSeconds, &ledger_));
        connection->origin_ = std::move(origin);
        // Closing the socket takes it out of the set.
        epoll_event interest{.events = EPOLLIN, .data = {.ptr = connection.get()}};
        epoll_ctl(interest_, EPOLL_CTL_ADD, connection->socket_->Handle(), &interest);
        connection->Receive(port.handler);
        open += connection->IsOpen();
        newcomers += connection->IsOpen() && !connection->Admitted();
    }
}

Network::Room Network::RoomFor(const Port& port, const std::string& origin, size_t open, size_t newcomers) const {
    const auto found = port.held.find(origin);
    const int held = found == port.held.end() ? 0 : found->second;
    if (held >= limits_.connectionsPerAddress || maxConnectionsPerPort_ == 0) return Room::None;
    const size_t keptFree = held == 0 ? 0 : std::min<size_t>(limits_.connectionsKeptFree, maxConnectionsPerPort_ - 1);
    if (open < maxConnectionsPerPort_ - keptFree && newcomers < maxNewcomersPerPort_) return Room::Free;
    return newcomers > 0 ? Room::OldestNewcomers : Room::None;
}

void Network::Sweep(Port& port) {
    std::erase_if(port.connections, [&](const std::shared_ptr<Connection>& connection) {
        if (connection->IsOpen()) return false;
        const auto held = port.held.find(connection->origin_);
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
