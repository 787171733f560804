#include "server/transport/Connection.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/FrameSocket.h"

namespace server {

Connection::Connection(std::unique_ptr<protocol::FrameSocket> socket, const engine::Clock& clock,
                       double admissionSeconds)
    : socket_(std::move(socket)), clock_(clock), deadline_(clock.Seconds() + admissionSeconds) {}

Connection::~Connection() = default;

void Connection::Send(const NetMessage& message) {
    if (!open_) return;
    socket_->Queue(message);
    if (socket_->QueuedBytes() <= kMaxQueuedBytes) return;
    socket_->Flush();
    if (socket_->QueuedBytes() > kMaxQueuedBytes) Drop("it has stopped reading");
}

void Connection::Offer(const NetMessage& message) {
    if (socket_->QueuedBytes() < kMaxQueuedBytes / 2) Send(message);
}

void Connection::Reply(const NetMessage& request, NetMessage&& reply) {
    protocol::SetRpcId(reply, protocol::RpcIdOf(request));
    Send(reply);
}

void Connection::Admit(AccountId account, double maxSilence) {
    account_ = account;
    maxSilence_ = maxSilence;
    deadline_ = clock_.Seconds() + maxSilence;
}

void Connection::Keep(double seconds) {
    if (account_ == kNoAccount) deadline_ = std::max(deadline_, clock_.Seconds() + seconds);
}

void Connection::Close() {
    if (!std::exchange(open_, false)) return;
    socket_->Flush();
    socket_->Close();
}

const std::string& Connection::LocalHost() const {
    return socket_->LocalHost();
}

const std::string& Connection::RemoteHost() const {
    return socket_->Remote().host;
}

void Connection::Receive(ConnectionHandler& handler) {
    try {
        socket_->Read();
        while (open_) {
            const auto message = socket_->Next();
            if (!message) break;
            if (account_ != kNoAccount) deadline_ = clock_.Seconds() + maxSilence_;
            handler.OnMessage(*this, *message);
        }
    } catch (const std::exception& error) {
        Drop(error.what());
    }
    if (!socket_->Failure().empty()) Close();
    Expire();
}

void Connection::Expire() {
    if (open_ && clock_.Seconds() > deadline_) Drop("it timed out");
}

void Connection::Flush() {
    socket_->Flush();
}

void Connection::Drop(std::string_view reason) {
    engine::Log::Warning("[Server] closing the connection from {}: {}", socket_->Remote().ToString(), reason);
    Close();
}

} // namespace server
