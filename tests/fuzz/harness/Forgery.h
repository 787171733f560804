#pragma once

#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "fuzz/harness/Choices.h"
#include "protocol/Packet.h"

namespace google::protobuf {
class Message;
}

/// Well-formed things with hostile values in them.
namespace Forgery {

void Fill(google::protobuf::Message& message, Choices& choices);

/// The frame of a message whose name starts with one of `prefixes`; now and then of any message, or plain rubbish.
std::string Frame(std::span<const std::string_view> prefixes, Choices& choices);

/// What `sender` might ask of the match server.
Packet Request(int64_t sender, Choices& choices);
/// What a match server might say that `sender` did.
Packet Event(int64_t sender, Choices& choices);

/// `document` with some of its values changed or taken out.
std::string Edited(nlohmann::ordered_json document, Choices& choices);

} // namespace Forgery
