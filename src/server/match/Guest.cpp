#include "server/match/Guest.h"

#include <utility>

#include <google/protobuf/message.h>

#include "server/transport/Connection.h"

namespace server {
namespace {

/// No honest room says this much before a guest's deadline; one that does loses the guest rather than the memory.
constexpr size_t kMostHeld = 2000;

} // namespace

void Guest::Send(const NetMessage& message) const {
    if (connection) connection->Send(message);
}

void Guest::Deliver(const NetMessage& message) {
    if (Listening()) return Send(message);
    if (held.size() >= kMostHeld) {
        deadline = 0;
        return;
    }
    std::shared_ptr<NetMessage> copy(message.New());
    copy->CopyFrom(message);
    held.push_back(std::move(copy));
}

void Guest::ReleaseHeld() {
    for (const auto& message : std::exchange(held, {})) Send(*message);
}

} // namespace server
