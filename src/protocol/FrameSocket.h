#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/Frame.h"

namespace protocol {

/// A numeric host and a port. Names are never resolved.
struct Endpoint {
    std::string host;
    uint16_t port = 0;

    /// Splits "host:port" at the last colon. Throws `std::invalid_argument`.
    static Endpoint Parse(std::string_view address);
    std::string ToString() const;
};

/// A TCP connection that carries frames. Nothing blocks and no thread is used: its owner polls it.
class FrameSocket {
public:
    /// Starts connecting, from `localHost` when one is named. Frames may be queued at once.
    explicit FrameSocket(const Endpoint& remote, std::string_view localHost = {});
    ~FrameSocket();

    /// Throws `std::length_error` when the message does not fit a frame.
    void Queue(const NetMessage& message) { AppendFrame(output_, message); }
    /// Queues a frame that `AppendFrame` made.
    void QueueFrame(std::string_view frame) { output_.append(frame); }
    /// Writes as much of the queue as the peer takes.
    void Flush();
    size_t QueuedBytes() const { return output_.size(); }

    /// Takes in what has arrived, up to a bound, so that one talkative peer cannot hold up the caller.
    void Read();
    /// The next whole message that was read, or null. Throws `FrameError`.
    std::unique_ptr<NetMessage> Next() { return input_.Next(); }

    /// Why `Read` found the connection ended, or empty. What arrived before the end still comes out of `Next`.
    const std::string& Failure() const { return failure_; }
    void Close();

    const Endpoint& Remote() const { return remote_; }
    /// This end's host, as the peer reached it. Known for accepted connections only.
    const std::string& LocalHost() const { return localHost_; }
    int Handle() const;

private:
    friend class FrameAcceptor;
    struct Link;

    explicit FrameSocket(std::unique_ptr<Link> accepted);
    void Established();
    bool IsReady();

    std::unique_ptr<Link> link_;
    Endpoint remote_;
    std::string localHost_;
    std::string output_;
    FrameReader input_;
    std::string failure_;
    bool connected_ = false;
};

/// A listening port that hands out `FrameSocket`s.
class FrameAcceptor {
public:
    /// Port 0 takes any. Throws `std::runtime_error`, with a line fit to show.
    explicit FrameAcceptor(const Endpoint& local);
    ~FrameAcceptor();

    /// Null when nobody is waiting.
    std::unique_ptr<FrameSocket> Accept();
    uint16_t Port() const;
    int Handle() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace protocol
