#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/FirstValues.h"
#include "engine/time/Future.h"
#include "protocol/Messages.h"

namespace protocol {
class FrameSocket;
struct ReplyStatus;
} // namespace protocol

/// Why a call got no usable reply.
class CallError : public std::runtime_error {
public:
    // A reply's own `error` aside:
    static constexpr int32_t kDisposed = 0;
    static constexpr int32_t kConnectionLost = 102'001;
    static constexpr int32_t kBadFrame = 102'002;
    static constexpr int32_t kTimedOut = 102'003;
    static constexpr int32_t kWrongReply = 102'004;

    CallError(int32_t error, const std::string& message) : std::runtime_error(message), error(error) {}
    int32_t error;
};

/// A connection to the realm, the gate or a match server. It is polled at the start of every frame: what was queued
/// leaves, and each message that arrived goes to `MsgListener` and then, if it is a reply, to its call.
class Session final : public engine::Trackable, public std::enable_shared_from_this<Session> {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// Starts connecting to "host:port". Throws `std::invalid_argument` unless the host is numeric.
    static std::shared_ptr<Session> Open(std::string_view address);
    ~Session() override;

    /// Throws `CallError` on a disposed session, and `std::length_error` for a message that does not fit a frame.
    void Send(const NetMessage& message);

    /// `co_await session.Call<G2C_GetNearByAck>(C2G_GetNearByReq())`. The result throws `CallError` when the reply
    /// carries an error, the session ends first, or `Time::RealNow` passes `deadline`.
    template <class Reply, class Request>
    engine::Future<Reply> Call(Request request, double deadline = kNever) {
        const engine::Promise<Reply> promise;
        const auto resolve = [promise](const NetMessage& message) {
            const auto* reply = dynamic_cast<const Reply*>(&message);
            if (reply) promise.Resolve(*reply);
            return reply != nullptr;
        };
        const auto reject = [promise](const CallError& error) { promise.Reject(std::make_exception_ptr(error)); };
        Begin(request, {resolve, reject, deadline});
        return promise.GetFuture();
    }

    /// Writes what is queued now, not at the next frame.
    void ForceUpdate();

    /// Closes the connection and fails every pending call.
    void Dispose() { End({CallError::kDisposed, "the session was disposed"}); }
    bool IsDisposed() const { return disposed_; }

private:
    struct PendingCall {
        /// False for a reply of another class.
        std::function<bool(const NetMessage&)> resolve;
        std::function<void(const CallError&)> reject;
        double deadline;
    };

    explicit Session(std::string_view address);
    void Begin(NetMessage& request, PendingCall call);
    void Poll();
    std::unique_ptr<NetMessage> NextMessage();
    void Complete(const NetMessage& reply, const protocol::ReplyStatus& status);
    void FailOverdueCalls();
    void End(const CallError& reason);

    static inline int32_t lastRpcId_ = 0;
    static inline int count_ = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, lastRpcId_, count_};

    std::unique_ptr<protocol::FrameSocket> socket_;
    std::map<int32_t, PendingCall> pending_;
    bool disposed_ = false;
};

/// Runs a request without waiting for it. Its failure is logged, and also thrown at whoever awaits the result.
engine::Future<void> RunRequest(engine::Ref<engine::Trackable> owner, engine::Routine request);
