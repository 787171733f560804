#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "protocol/Messages.h"
#include "server/AccountId.h"
#include "server/transport/Requests.h"

namespace engine {
class Clock;
}

namespace protocol {
class FrameSocket;
}

namespace server {

class Connection;
class Ledger;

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
    /// A peer that leaves this much of what it asked for unread is closed.
    static constexpr size_t kMaxQueuedBytes = 512 * 1024;
    /// What others' requests send may take this much of the unread queue, and so delays the peer's own answers by no
    /// more than this.
    static constexpr size_t kPushRoom = size_t{16} * 1024;
    /// Beyond the queue, what others send waits up to this much; the surplus is dropped.
    static constexpr size_t kMostWaitingPushBytes = size_t{256} * 1024;
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    /// A peer that has not been admitted within `admissionSeconds` is closed. Each message it sends first takes from
    /// the allowance of its kind in `ledger`, if there is one, and one beyond it is dropped unheard.
    Connection(std::unique_ptr<protocol::FrameSocket> socket, const engine::Clock& clock, double admissionSeconds,
               Ledger* ledger = nullptr);
    ~Connection();

    /// What the peer asked for, and what the server tells it of its own accord.
    void Send(const NetMessage& message);
    /// What another player's request sends the peer, such as an invitation, a chat line or a relayed move. It never
    /// costs the peer its connection: it waits behind what the peer asked for, and when too much waits, the sender
    /// with the most waiting loses its latest, so that one who floods cannot crowd out the others.
    void Push(const NetMessage& message, AccountId sender);
    /// Of what was pushed, what was dropped so far.
    int64_t DroppedPushes() const { return droppedPushes_; }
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
    /// The peer's numeric host.
    const std::string& RemoteHost() const;
    /// What the limits of each address count the peer by: its host, or the /64 of an IPv6 one (`OriginOf`).
    const std::string& Origin() const;

private:
    friend class Network;

    void Receive(ConnectionHandler& handler);
    /// Closes the connection once it has been silent for too long; `Receive` does so too.
    void Expire();
    void Flush();
    /// Moves what waits into the queue, one message of each sender in turn, while there is room for it.
    void ReleasePushes();
    void Drop(std::string_view reason);
    void Refused(RequestKind kind);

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
    Ledger* ledger_;
    bool toldOfRefusal_ = false;

    struct Waiting {
        std::deque<std::string> frames;
        size_t bytes = 0;
    };
    std::map<AccountId, Waiting> waitingPushes_;
    size_t waitingPushBytes_ = 0;
    /// The sender whose message went last, so that the next turn starts after it.
    AccountId lastReleased_ = kNoAccount;
    int64_t droppedPushes_ = 0;
};

} // namespace server
