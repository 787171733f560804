/*
 * Carries one client's messages both ways and decides when the connection ends. Incoming messages
 * pass the ledger before they reach the handler. Outgoing ones take one of two paths: `Send`
 * queues at once and closes on a peer that lets too much pile up, while `Push` holds back what
 * finds no room, for `Flush` to release sender by sender. A single deadline serves first as the
 * time limit for admission and then, after `Admit`, as the limit of silence.
 */
#include "server/transport/Connection.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/FrameSocket.h"
#include "protocol/OuterOpcode.h"
#include "server/transport/Ledger.h"

namespace server {

namespace {

/// What pushes may hold of the queue at most: their room, and the one that went in last.
constexpr size_t kMostPushedBytes = Connection::kPushRoom + protocol::kMaxFrameLength;

} // namespace

Connection::Connection(std::unique_ptr<protocol::FrameSocket> socket, const engine::Clock& clock,
                       double admissionSeconds, Ledger* ledger)
    : socket_(std::move(socket)), clock_(clock), deadline_(clock.Seconds() + admissionSeconds), ledger_(ledger) {}

Connection::~Connection() = default;

void Connection::Send(const NetMessage& message) {
    if (!open_) return;
    socket_->Queue(message);
    // Pushes hold only so much of the queue, so the rest is what the peer asked for.
    if (socket_->QueuedBytes() <= kMaxQueuedBytes + kMostPushedBytes) return;
    // The queue may be long only because nothing was written lately, so the peer is judged by what
    // remains after a flush.
    socket_->Flush();
    if (socket_->QueuedBytes() > kMaxQueuedBytes + kMostPushedBytes) Drop("it has stopped reading");
}

void Connection::Push(const NetMessage& message, AccountId sender) {
    if (!open_) return;
    // While older pushes wait, a new one has to wait too, or it would overtake them.
    if (waitingPushes_.empty() && socket_->QueuedBytes() < kPushRoom) return socket_->Queue(message);

    std::string frame;
    protocol::AppendFrame(frame, message);
    Waiting& waiting = waitingPushes_[sender];
    waiting.bytes += frame.size();
    waitingPushBytes_ += frame.size();
    waiting.frames.push_back(std::move(frame));
    // The one who loses a frame need not be the one who pushed. If A has 200,000 bytes waiting and
    // B 60,000, then 5,000 more from B make 265,000, which is over 262,144, and A loses its latest
    // frame.
    while (waitingPushBytes_ > kMostWaitingPushBytes) {
        const auto most =
            std::ranges::max_element(waitingPushes_, {}, [](const auto& entry) { return entry.second.bytes; });
        Waiting& biggest = most->second;
        biggest.bytes -= biggest.frames.back().size();
        waitingPushBytes_ -= biggest.frames.back().size();
        biggest.frames.pop_back();
        ++droppedPushes_;
        // No entry may stay without frames: `ReleasePushes` takes the front one unasked, and an
        // empty map is what lets `Push` queue directly.
        if (biggest.frames.empty()) waitingPushes_.erase(most);
    }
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
    // Only ever moves the deadline later, and leaves an admitted peer to its limit of silence.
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

const std::string& Connection::Origin() const {
    return origin_.empty() ? RemoteHost() : origin_;
}

void Connection::Receive(ConnectionHandler& handler) {
    try {
        socket_->Read();
        while (open_) {
            const auto message = socket_->Next();
            if (!message) break;
            // Even a message that the ledger refuses counts as a sign of life. Before admission
            // messages extend nothing, so a peer cannot stay by chattering.
            if (account_ != kNoAccount) deadline_ = clock_.Seconds() + maxSilence_;
            const RequestKind kind = KindOf(*message);
            if (ledger_ && !ledger_->Take(kind, account_, Origin())) {
                // For a newcomer this closes the connection, which ends the loop; an admitted peer
                // loses just this message.
                Refused(kind);
                continue;
            }
            handler.OnMessage(*this, *message);
        }
    } catch (const std::exception& error) {
        Drop(error.what());
    }
    // Looked at after the loop, so that messages which arrived before the failure are still
    // handled.
    if (!socket_->Failure().empty()) Close();
    Expire();
}

void Connection::Expire() {
    if (open_ && clock_.Seconds() > deadline_) Drop("it timed out");
}

void Connection::Flush() {
    socket_->Flush();
    if (waitingPushes_.empty() || !open_) return;
    // The first flush may have made room in the queue; the second sends what was moved into it.
    ReleasePushes();
    socket_->Flush();
}

void Connection::ReleasePushes() {
    while (!waitingPushes_.empty() && socket_->QueuedBytes() < kPushRoom) {
        // With senders 3, 7 and 9 waiting and 7 served last, 9 is next, and after it the search
        // wraps round to 3.
        auto turn = waitingPushes_.upper_bound(lastReleased_);
        if (turn == waitingPushes_.end()) turn = waitingPushes_.begin();
        Waiting& waiting = turn->second;
        socket_->QueueFrame(waiting.frames.front());
        waiting.bytes -= waiting.frames.front().size();
        waitingPushBytes_ -= waiting.frames.front().size();
        waiting.frames.pop_front();
        lastReleased_ = turn->first;
        if (waiting.frames.empty()) waitingPushes_.erase(turn);
    }
}

/// A peer that was not admitted yet has nothing to lose but the connection, which it would only use again; it is closed
/// unlogged, as a connection beyond the port's share is, so that a flood of them writes nothing.
void Connection::Refused(RequestKind kind) {
    if (account_ == kNoAccount) return Close();
    if (std::exchange(toldOfRefusal_, true)) return;
    engine::Log::Warning("[Server] dropping what {} sends beyond its allowance, starting with {}",
                         socket_->Remote().ToString(), AllowanceRows()[static_cast<size_t>(kind)].name);
}

void Connection::Drop(std::string_view reason) {
    engine::Log::Warning("[Server] closing the connection from {}: {}", socket_->Remote().ToString(), reason);
    Close();
}

} // namespace server
