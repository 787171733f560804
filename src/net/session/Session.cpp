/*
 * Runs one connection, carrying plain messages and calls that await a reply. `Open` hooks `Poll`
 * into the application's polling; each poll reads the socket, hands messages to `MsgListener`,
 * settles the calls they answer, fails the overdue ones and flushes what was queued. Calls wait in
 * `pending_` under their RPC id until a reply, their deadline or `End` takes them out.
 */
#include "net/session/Session.h"

#include <google/protobuf/message.h>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/time/Time.h"
#include "net/session/MsgListener.h"
#include "protocol/FrameSocket.h"

using namespace engine;

std::shared_ptr<Session> Session::Open(std::string_view address) {
    const std::shared_ptr<Session> session(new Session(address));
    Application::OnPoll().Add(session.get(), &Session::Poll);
    return session;
}

Session::Session(std::string_view address)
    : socket_(std::make_unique<protocol::FrameSocket>(protocol::Endpoint::Parse(address))) {
    ++count_;
}

Session::~Session() {
    // `End` has already counted an ended session out, so each session is subtracted once.
    if (!disposed_) --count_;
}

void Session::Send(const NetMessage& message) {
    if (disposed_) throw CallError(CallError::kDisposed, "session已经被Dispose了");
    socket_->Queue(message);
}

// `Send` comes before the call is stored, so a disposed session throws and leaves no pending
// entry. The reply cannot overtake the entry, because sending only queues the request.
void Session::Begin(NetMessage& request, PendingCall call) {
    protocol::SetRpcId(request, ++lastRpcId_);
    Send(request);
    pending_.emplace(lastRpcId_, std::move(call));
}

void Session::ForceUpdate() {
    socket_->Flush();
}

void Session::Poll() {
    if (disposed_) return;
    const auto keepAlive = shared_from_this(); // A listener may drop the owner's handle.

    socket_->Read();
    while (const auto message = NextMessage()) {
        // Listeners hear a reply before the caller that awaits it. `Guard` stands here because
        // `MsgListener` lets a listener's exception through.
        Guard("a received message", [&] { MsgListener::Send(*message); });
        if (const auto status = protocol::ReplyStatusOf(*message)) Complete(*message, *status);
    }
    // Looked at after the loop, so messages that arrived before the connection broke are still
    // delivered.
    if (const std::string& failure = socket_->Failure(); !failure.empty()) {
        End({CallError::kConnectionLost, fmt::format("{}: {}", socket_->Remote().ToString(), failure)});
    }
    FailOverdueCalls();
    socket_->Flush();
}

std::unique_ptr<NetMessage> Session::NextMessage() {
    // Checked for every message, because a listener may have ended the session during the previous
    // one; the rest are then not delivered.
    if (disposed_) return nullptr;
    try {
        return socket_->Next();
    } catch (const protocol::UndecodableFrame& error) {
        Log::Error("opcode: {} {} {}, ip: {}", static_cast<int>(error.opcode), count_, error.what(),
                   socket_->Remote().ToString());
    } catch (const protocol::FrameError& error) {
        Log::Error("{}", error.what());
    }
    End({CallError::kBadFrame, "the server sent a bad frame"});
    return nullptr;
}

void Session::Complete(const NetMessage& reply, const protocol::ReplyStatus& status) {
    const std::string& name = protocol::NameOf(reply);
    // Taken out before it is settled, so a call is answered once, and a second reply with the same
    // id is logged as not found.
    const auto call = pending_.extract(status.rpcId);
    if (!call) {
        // Not the whole reply: it may hold the gate's key.
        Log::Error("not found rpc, response message: {} rpcId {}", name, status.rpcId);
    } else if (status.Failed()) {
        call.mapped().reject({status.error, fmt::format("{} error {}: {}", name, status.error, status.message)});
    } else if (!call.mapped().resolve(reply)) {
        call.mapped().reject({CallError::kWrongReply, name + " answers another request"});
    }
}

void Session::FailOverdueCalls() {
    // A failed caller may start or end other calls, so each search starts afresh.
    const auto isOverdue = [](const auto& entry) { return Time::RealNow() >= entry.second.deadline; };
    for (auto found = std::ranges::find_if(pending_, isOverdue); found != pending_.end();
         found = std::ranges::find_if(pending_, isOverdue)) {
        pending_.extract(found).mapped().reject({CallError::kTimedOut, socket_->Remote().ToString() + " is silent"});
    }
}

void Session::End(const CallError& reason) {
    // The flag is set first, so a repeated or nested `End` does nothing and callers woken below
    // cannot send on this session.
    if (std::exchange(disposed_, true)) return;
    --count_;
    socket_->Close();
    // `pending_` is emptied before the calls are rejected, so a caller that reacts at once does
    // not disturb this loop.
    for (const auto& [rpcId, call] : std::exchange(pending_, {})) call.reject(reason);
}

Future<void> RunRequest(Ref<Trackable> owner, Routine request) {
    const Promise<void> done;
    // Takes its inputs as parameters, which live in the coroutine's own frame. Captures would be
    // lost with this local lambda once `RunRequest` returns.
    const auto run = [](Routine request, Promise<void> done) -> Routine {
        try {
            co_await request;
        } catch (const std::exception& error) {
            // Logged here because many callers drop the future and would never see the error.
            Log::Error("{}", error.what());
            done.Reject(std::current_exception());
        }
        done.Resolve();
    };
    StartTask(std::move(owner), run(std::move(request), done));
    return done.GetFuture();
}
