#include "server/match/Guest.h"

#include <utility>

#include <google/protobuf/message.h>

#include "server/transport/Connection.h"

namespace server {
namespace {

/// No honest room says this much before a guest's deadline; one that does loses the guest rather than the memory.
constexpr size_t kMostHeld = 2000;
/// Of them, what other players' requests sent; beyond it those are dropped, so that no player can cost another a seat.
constexpr int kMostHeldFromOthers = 1000;

} // namespace

void Guest::Send(const NetMessage& message) const {
    if (connection) connection->Send(message);
}

void Guest::Deliver(const NetMessage& message, AccountId from) {
    const bool fromOther = from != kNoAccount && from != account;
    if (Listening() && fromOther) return connection->Push(message, from);
    if (Listening()) return Send(message);
    if (fromOther && heldFromOthers >= kMostHeldFromOthers) return;
    heldFromOthers += fromOther ? 1 : 0;
    if (held.size() >= kMostHeld) {
        deadline = 0;
        return;
    }
    std::shared_ptr<NetMessage> copy(message.New());
    copy->CopyFrom(message);
    held.push_back(std::move(copy));
}

void Guest::ReleaseHeld() {
    heldFromOthers = 0;
    for (const auto& message : std::exchange(held, {})) Send(*message);
}

} // namespace server
