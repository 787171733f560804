/*
 * Exchanges messages with the relay and turns failures into state instead of exceptions. A missing
 * socket or one that reports a failure makes `IsBroken` true. `PollAnswer` does its own `Exchange`
 * and `Next` while the first answer is awaited; after that the caller runs `Exchange` and takes
 * messages with `Next`.
 */
#include "platform/voice/RelayLink.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "protocol/FrameSocket.h"
#include "protocol/Voice.pb.h"

namespace voice {
namespace {

/// About five seconds of speech. What is said into a link that far behind is not worth delivering.
constexpr size_t kMaxBacklogBytes = 16 * 1024;

} // namespace

RelayLink::RelayLink(const std::string& address, const NetMessage& request)
    : deadline_(engine::Time::RealNow() + kPatienceSeconds) {
    try {
        auto socket = std::make_unique<protocol::FrameSocket>(protocol::Endpoint::Parse(address));
        socket->Queue(request);
        // The member is set last, so if parsing, connecting or queuing throws, it stays null and
        // the link counts as broken.
        socket_ = std::move(socket);
    } catch (const std::exception& error) {
        engine::Log::Warning("[Voice] cannot call the relay: {}", error.what());
    }
}

// Defined here because the header only declares `FrameSocket`, and deleting it needs the full
// type.
RelayLink::~RelayLink() = default;

std::optional<RelayLink::Answer> RelayLink::PollAnswer() {
    Exchange();
    const auto message = Next();
    // The cast gives null both for no message and for one of another kind, which is dropped.
    if (const auto* answer = dynamic_cast<const V2C_Answer*>(message.get())) {
        return Answer{static_cast<Result>(answer->result()), answer->fileid(), answer->clip()};
    }
    // Tested after `Next`, so an answer that was already read still counts if the link has since
    // broken or the time has run out.
    if (IsBroken() || engine::Time::RealNow() > deadline_) return Answer{Result::Unreachable};
    return std::nullopt;
}

void RelayLink::Send(const NetMessage& message) {
    // The limit is tested before queuing, so the backlog can pass it by one message. On a broken
    // or crowded link the message is dropped without notice.
    if (socket_ && socket_->QueuedBytes() < kMaxBacklogBytes) socket_->Queue(message);
}

void RelayLink::Exchange() {
    if (!socket_) return;
    socket_->Flush();
    socket_->Read();
}

std::unique_ptr<NetMessage> RelayLink::Next() {
    try {
        return socket_ ? socket_->Next() : nullptr;
    } catch (const protocol::FrameError& error) {
        engine::Log::Warning("[Voice] the relay cannot be understood: {}", error.what());
        // Giving up the socket makes `IsBroken` true, and later calls do nothing.
        socket_.reset();
        return nullptr;
    }
}

bool RelayLink::IsBroken() const {
    return !socket_ || !socket_->Failure().empty();
}

} // namespace voice
