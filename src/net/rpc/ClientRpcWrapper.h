#pragma once

#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/FirstValues.h"
#include "net/rpc/Calls.pb.h"

/// The values of `rpc::Protocol::type`.
enum ProtocolType { kJsonProtocol = 1, kBufferProtocol = 2 };

rpc::Protocol JsonProtocol(std::string json);
rpc::Protocol BufferProtocol(std::string bytes);

struct RpcRespone {
    std::optional<rpc::Protocol> protocol;
    /// No reply came in time, or the call could not be sent.
    bool timeout = false;
    bool ok = false;
    /// When it arrived, in Unix milliseconds; by the time a callback sees it, the round trip.
    int64_t timesend = 0;

    static RpcRespone TimedOut() { return {.timeout = true}; }
};

using RpcCallback = engine::Callback<const RpcRespone&>;

/// A call or a reply to send. A call then waits for its answer.
class ClientRpcWrapper {
public:
    enum class Type { Request, Response };

    /// A call, under the next id.
    ClientRpcWrapper(std::string service, std::string method, const rpc::Protocol& argument, RpcCallback cb);
    /// A reply to the server's call.
    ClientRpcWrapper(uint32_t id, std::string content);

    /// Runs the callback, at most once. An error in it is dropped.
    void InVoke(const RpcRespone& reply);
    /// The encoded `rpc::RpcPackage`.
    std::string Package() const;

    Type type;
    std::string service;
    std::string method;
    uint32_t id;
    RpcCallback cb;
    /// Seconds until it times out.
    float time = 10;
    /// When it was made, in Unix milliseconds.
    int64_t ts;

private:
    static inline uint32_t _id_allocator = 1;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, _id_allocator};
    std::string content_;
};

/// The mean round trip of the last few replies.
namespace AverageTimeSpan {

void Enquene(int64_t milliseconds);
int GetRecentAverageTimeSpan();

} // namespace AverageTimeSpan
