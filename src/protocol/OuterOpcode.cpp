/*
 * Translates between message classes and opcodes with tables that the preprocessor builds from the
 * two opcode lists, and reaches the common call fields by name through protobuf reflection.
 * Sending goes from a message's descriptor to its opcode; receiving goes from an opcode to a
 * prototype and from there to a new message.
 */
#include "protocol/OuterOpcode.h"

#include <stdexcept>
#include <unordered_map>

#include "protocol/Account.pb.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/Reserved.pb.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/Voice.pb.h"

namespace protocol {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

const NetMessage* PrototypeOf(OuterOpcode kind) {
    // Switches on the raw number because the voice opcodes are not enumerators of `OuterOpcode`.
    // An opcode listed twice, even across the two lists, is a duplicate case and does not compile.
    switch (static_cast<uint16_t>(kind)) {
#define MESSAGE(name, opcode) \
    case opcode: return &name::default_instance();
#include "protocol/OuterOpcode.def"
#include "protocol/VoiceOpcode.def"
#undef MESSAGE
    }
    return nullptr;
}

const FieldDescriptor* FieldOf(const NetMessage& message, const char* name) {
    return message.GetDescriptor()->FindFieldByName(name);
}

} // namespace

OuterOpcode OpcodeOf(const NetMessage& message) {
    // Built once, on the first call. A generated class has a single descriptor object, so its
    // address can serve as the key.
    static const std::unordered_map<const Descriptor*, OuterOpcode> opcodes = {
#define MESSAGE(name, opcode) {name::descriptor(), OuterOpcode{opcode}},
#include "protocol/OuterOpcode.def"
#include "protocol/VoiceOpcode.def"
#undef MESSAGE
    };
    const auto found = opcodes.find(message.GetDescriptor());
    if (found == opcodes.end()) throw std::invalid_argument(NameOf(message) + " has no opcode");
    return found->second;
}

std::unique_ptr<NetMessage> NewMessage(OuterOpcode opcode) {
    const NetMessage* prototype = PrototypeOf(opcode);
    // `New` makes a separate mutable object, which the caller owns; the shared prototype stays
    // untouched.
    return std::unique_ptr<NetMessage>(prototype ? prototype->New() : nullptr);
}

const std::string& NameOf(const NetMessage& message) {
    return message.GetDescriptor()->name();
}

int32_t RpcIdOf(const NetMessage& message) {
    const FieldDescriptor* field = FieldOf(message, "rpcId");
    return field ? message.GetReflection()->GetInt32(message, field) : 0;
}

void SetRpcId(NetMessage& message, int32_t rpcId) {
    const FieldDescriptor* field = FieldOf(message, "rpcId");
    if (!field) throw std::invalid_argument(NameOf(message) + " has no rpcId");
    message.GetReflection()->SetInt32(&message, field, rpcId);
}

std::optional<ReplyStatus> ReplyStatusOf(const NetMessage& message) {
    // Having an `error` field is what marks a reply. Such a class must also have a string
    // `message`, while a lacking `rpcId` would read as 0.
    const FieldDescriptor* error = FieldOf(message, "error");
    if (!error) return std::nullopt;
    const auto& fields = *message.GetReflection();
    return ReplyStatus{.rpcId = RpcIdOf(message),
                       .error = fields.GetInt32(message, error),
                       .message = fields.GetString(message, FieldOf(message, "message"))};
}

} // namespace protocol
