#pragma once

#include <limits>
#include <memory>
#include <string>

#include "protocol/Messages.h"
#include "server/AccountId.h"

namespace engine {
class Clock;
}

namespace protocol {
class FrameSocket;
}

namespace server {

class Connection;

/// Serves the connections of one port. It is called only from `Network::Poll`, never from inside a `Connection`'s
/// operations. An exception closes the connection whose message raised it.
class ConnectionHandler {
public:
    virtual ~ConnectionHandler() = default;

    virtual void OnMessage(Connection& connection, const NetMessage& message) = 0;
    /// Called once, whichever end closed it.
    virtual void OnClosed(Connection&) {}
};

/// One client's connection. Keep it past a call with `shared_from_this`; once closed it ignores what is sent.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// A peer that leaves this much unread is closed.
    static constexpr size_t kMaxQueuedBytes = 512 * 1024;
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    /// A peer that has not been admitted within `admissionSeconds` is closed.
    Connection(std::unique_ptr<protocol::FrameSocket> socket, const engine::Clock& clock, double admissionSeconds);
    ~Connection();

    void Send(const NetMessage& message);
    /// Sends what the peer may as well miss, such as a chat line: only while little of what was sent is unread, so
    /// that others' talk never costs a slow reader its connection.
    void Offer(const NetMessage& message);
    /// Sends `reply` under the `rpcId` of `request`.
    void Reply(const NetMessage& request, NetMessage&& reply);
    void Reply(const NetMessage& request, NetMessage& reply) { Reply(request, std::move(reply)); }

    /// Says whose connection this is. From now on it is closed only after `maxSilence` seconds without a message.
    void Admit(AccountId account, double maxSilence = kForever);
    /// Keeps a peer that is not admitted yet open until `seconds` from now at least, while it waits for an answer.
    void Keep(double seconds);
    /// `kNoAccount` until admitted.
    AccountId Account() const { return account_; }
    /// A login that is kept waiting is not admitted, so that waiting guesses give their places to newcomers rather
    /// than fill the port.
    bool Admitted() const { return account_ != kNoAccount; }

    /// What was sent before still leaves, if the peer is reading.
    void Close();
    bool IsOpen() const { return open_; }

    /// The server's numeric host as this peer reached it, which is the one to name in addresses sent to it.
    const std::string& LocalHost() const;
    /// The peer's numeric host, which the limits of each address count by.
    const std::string& RemoteHost() const;

private:
    friend class Network;

    void Receive(ConnectionHandler& handler);
    /// Closes the connection once it has been silent for too long; `Receive` does so too.
    void Expire();
    void Flush();
    void Drop(std::string_view reason);

    std::unique_ptr<protocol::FrameSocket> socket_;
    /// What the limits of each address count it by.
    std::string origin_;
    const engine::Clock& clock_;
    AccountId account_ = kNoAccount;
    double deadline_;
    double maxSilence_ = 0;
    bool open_ = true;
    /// Something arrived, or the peer left, since it was last read.
    bool heard_ = false;
};

} // namespace server
