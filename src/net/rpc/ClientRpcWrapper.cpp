/*
 * Builds the packages that RpcClient sends and keeps the callback of a call until its answer or
 * timeout. InVoke hands over the result and feeds the round trip into a short shared history, from
 * which the average is taken.
 */
#include "net/rpc/ClientRpcWrapper.h"

#include <deque>
#include <numeric>

#include "core/threading/Tasks.h"
#include "core/time/LogicTime.h"
#include "engine/scene/FirstValues.h"
#include "net/rpc/Package.pb.h"

namespace {

constexpr uint32_t kHighestId = 0xFFFFFF;
constexpr size_t kRoundTripsKept = 5;

std::deque<int64_t> timespansQueue;
const engine::FirstValues firsts{engine::Lifetime::Runtime, timespansQueue};

} // namespace

rpc::Protocol JsonProtocol(std::string json) {
    rpc::Protocol protocol;
    protocol.set_type(kJsonProtocol);
    protocol.set_json(std::move(json));
    return protocol;
}

rpc::Protocol BufferProtocol(std::string bytes) {
    rpc::Protocol protocol;
    protocol.set_type(kBufferProtocol);
    protocol.set_pb(std::move(bytes));
    return protocol;
}

// Ids run from 1 to kHighestId and then wrap to 1, so 0 is never given. As the counter starts at
// 1, the first call gets 2.
ClientRpcWrapper::ClientRpcWrapper(std::string service, std::string method, const rpc::Protocol& argument,
                                   RpcCallback cb)
    : type(Type::Request),
      service(std::move(service)),
      method(std::move(method)),
      id(_id_allocator = _id_allocator % kHighestId + 1),
      cb(std::move(cb)),
      ts(Logic::Utils::GetTimestampMiliseconds()),
      content_(argument.SerializeAsString()) {}

ClientRpcWrapper::ClientRpcWrapper(uint32_t id, std::string content)
    : type(Type::Response), id(id), ts(Logic::Utils::GetTimestampMiliseconds()), content_(std::move(content)) {}

void ClientRpcWrapper::InVoke(const RpcRespone& reply) {
    // The callback is taken out before it runs, so a second InVoke, even one made from inside it,
    // does nothing.
    const RpcCallback callback = std::exchange(cb, nullptr);
    if (!callback) return;
    RunDroppingErrors([&] {
        callback(reply);
        // Timeouts stay out of the average, and so does a reply whose callback throws.
        if (!reply.timeout) AverageTimeSpan::Enquene(reply.timesend);
    });
}

std::string ClientRpcWrapper::Package() const {
    rpc::RpcPackage package;
    // A reply needs just the id of the call it answers and the content, as the server already
    // knows the service and method.
    if (type == Type::Response) {
        package.mutable_response()->set_id(id);
        package.mutable_response()->set_content(content_);
        return package.SerializeAsString();
    }
    rpc::RpcRequest& request = *package.mutable_request();
    request.set_id(id);
    request.set_service(service);
    request.set_method(method);
    request.set_content(content_);
    return package.SerializeAsString();
}

void AverageTimeSpan::Enquene(int64_t milliseconds) {
    if (timespansQueue.size() == kRoundTripsKept) timespansQueue.pop_front();
    timespansQueue.push_back(milliseconds);
}

int AverageTimeSpan::GetRecentAverageTimeSpan() {
    if (timespansQueue.empty()) return 0;
    // Whole milliseconds, rounded down: 40, 50 and 61 give 50.
    return static_cast<int>(std::accumulate(timespansQueue.begin(), timespansQueue.end(), int64_t{0}) /
                            std::ssize(timespansQueue));
}
