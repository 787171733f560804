/*
 * Runs the calls that the server makes by name: `Create` turns a service name into an object,
 * whose `methods` table then finds the handler. `_Inner_Invoke__` hands the handler a callback and
 * gathers whatever it answers. Unknown services give null and unknown methods give no answers.
 */
#include "net/rpc/RpcService.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/ErrorBoundary.h"
#include "net/rpc/ClientRpcWrapper.h"

using namespace engine;

namespace {

RpcService::Bytes SampleAnswer() {
    rpc::Json answer;
    answer.set_json("22323");
    return RpcService::Encode(answer);
}

} // namespace

std::unique_ptr<RpcService> RpcService::Create(std::string_view name) {
    if (name == "Services.Room") return std::make_unique<Services::Room>();
    if (name == "Services.Test") return std::make_unique<Services::Test>();
    return nullptr;
}

std::string RpcService::GetServiceName() const {
    // `typeid` on a polymorphic object gives the derived class, so a `Room` yields
    // "Services.Room", the form that `Create` takes.
    return ReplaceAll(TypeName(typeid(*this)), "::", ".");
}

std::vector<rpc::Protocol> RpcService::_Inner_Invoke__(uint32_t, const std::string& method, const rpc::Protocol& call) {
    if (method == "_Inner_Invoke__" || method == "GetServiceName" || method == "Encode") return {};
    const auto found = methods.find(method);
    if (found == methods.end()) {
        Log::Error("Unknown method {}", method);
        return {};
    }

    std::vector<rpc::Protocol> answers;
    // A handler may answer several times or not at all, but only before it returns, as this refers
    // to the local `answers`.
    const auto take = [&](const Payload& answer) {
        answers.push_back(answer.Is<std::string>() ? JsonProtocol(answer.As<std::string>())
                                                   : BufferProtocol(answer.As<Bytes>().bytes));
    };
    found->second(take, {call});
    return answers;
}

void Services::Room::Test1(const VoidFuncObject& answer, const RpcRequest& request) {
    Log::Error("{}", BytesConverter::BytesToProtoBuf<rpc::Json>(request.protocol.pb()).json());
    answer(SampleAnswer());
}

// Yields two answers, the first from `Room::Test1`, which reads the protocol's `pb` where this
// reads its `json`.
void Services::Test::Test1(const VoidFuncObject& answer, const RpcRequest& request) {
    Log::Error("{}", request.protocol.json());
    Room::Test1(answer, request);
    answer(SampleAnswer());
}
