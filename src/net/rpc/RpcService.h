#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/threading/Tasks.h"
#include "net/rpc/BytesConverter.h"
#include "net/rpc/Calls.pb.h"

/// What a service's method is handed.
struct RpcRequest {
    rpc::Protocol protocol;
};

/// The base of the classes that the server's calls can name. Only the classes and methods listed in its tables exist
/// for the server.
class RpcService {
public:
    /// A method's protocol-buffer answer. A `std::string` is a JSON answer.
    struct Bytes {
        std::string bytes;
    };
    using VoidFuncRpc = std::function<void(const VoidFuncObject& answer, const RpcRequest&)>;

    /// `name` is "Services." and the class's name. Null for any other.
    static std::unique_ptr<RpcService> Create(std::string_view name);
    virtual ~RpcService() = default;

    std::string GetServiceName() const;
    /// The method's answers. The protocol does not carry them back: a server's call has no id to answer.
    std::vector<rpc::Protocol> _Inner_Invoke__(uint32_t id, const std::string& method, const rpc::Protocol& call);

    template <class Message>
    static Bytes Encode(const Message& message) {
        return {BytesConverter::ProtoBufToBytes(message)};
    }

protected:
    std::map<std::string, VoidFuncRpc> methods;
};

/// Two samples of how a service is written.
namespace Services {

class Room : public RpcService {
public:
    Room() { methods["Test1"] = Test1; }
    static void Test1(const VoidFuncObject& answer, const RpcRequest& request);
};

class Test : public RpcService {
public:
    Test() { methods["Test1"] = Test1; }
    static void Test1(const VoidFuncObject& answer, const RpcRequest& request);
};

} // namespace Services
