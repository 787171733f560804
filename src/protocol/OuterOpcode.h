#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/Messages.h"

/// The kind of a message on the wire.
enum class OuterOpcode : uint16_t {
#define MESSAGE(name, opcode) name = opcode,
#include "protocol/OuterOpcode.def"
#undef MESSAGE
};

namespace protocol {

/// Throws `std::invalid_argument` for a message of another protocol.
OuterOpcode OpcodeOf(const NetMessage& message);
/// An empty message of that kind, or null when the opcode is not registered.
std::unique_ptr<NetMessage> NewMessage(OuterOpcode opcode);
/// The class name, such as "MP2C_MapChange".
const std::string& NameOf(const NetMessage& message);

/// 0 for a message without an `rpcId`.
int32_t RpcIdOf(const NetMessage& message);
/// Throws `std::invalid_argument` for a message without an `rpcId`.
void SetRpcId(NetMessage& message, int32_t rpcId);

/// What every reply says about its call.
struct ReplyStatus {
    /// Errors above this one are the caller's business and do not fail the call.
    static constexpr int32_t kLastFailingError = 200'000;

    int32_t rpcId = 0;
    int32_t error = 0;
    std::string message;

    bool Failed() const { return error != 0 && error <= kLastFailingError; }
};

/// None when the message is not a reply.
std::optional<ReplyStatus> ReplyStatusOf(const NetMessage& message);

} // namespace protocol
