#pragma once

#include <sys/socket.h>

#include "net/session/LoginResult.h"
#include "net/session/MsgListener.h"
#include "protocol/FrameSocket.h"
#include "support/RuntimeTest.h"

/// A listening port whose every answer the test writes. It talks to whoever connected last.
class ScriptedPeer {
public:
    /// `step` runs one frame of the client.
    explicit ScriptedPeer(std::function<void()> step) : step_(std::move(step)) {}

    std::string Address() const { return protocol::Endpoint{"127.0.0.1", acceptor_.Port()}.ToString(); }

    /// The next message, or null when the client sends none for this many frames.
    std::unique_ptr<NetMessage> Next(int frames = 10) {
        for (int frame = 0;; ++frame, step_()) {
            while (auto socket = acceptor_.Accept()) sockets_.push_back(std::move(socket));
            if (!sockets_.empty()) {
                Socket().Read();
                if (auto message = Socket().Next()) return message;
            }
            if (frame == frames) return nullptr;
        }
    }

    template <class Message>
    Message Expect(int frames = 600) {
        const auto message = Next(frames);
        if (!message) throw std::runtime_error("no " + Message::descriptor()->name() + " came");
        return dynamic_cast<const Message&>(*message);
    }

    /// Sends, and lets the client take it in.
    void Send(const NetMessage& message) {
        Socket().Queue(message);
        Socket().Flush();
        step_();
    }

    void SendBytes(const std::string& bytes) {
        send(Socket().Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        step_();
    }

    template <class Request, class Reply>
    Request Answer(Reply reply) {
        const auto request = Expect<Request>();
        reply.set_rpcid(request.rpcid());
        Send(reply);
        return request;
    }

    protocol::FrameSocket& Socket() { return *sockets_.at(sockets_.size() - 1); }

    /// Whether the client has closed its `index`th connection.
    bool IsClosed(size_t index) {
        sockets_.at(index)->Read();
        return !sockets_[index]->Failure().empty();
    }

private:
    std::function<void()> step_;
    protocol::FrameAcceptor acceptor_{{"127.0.0.1"}};
    std::vector<std::unique_ptr<protocol::FrameSocket>> sockets_;
};

/// Notes what logins report and how often a disconnect is raised.
struct LoginWatcher : engine::Trackable {
    using Report = std::tuple<LoginResult, LoginType, int32_t>;

    explicit LoginWatcher(ListenerType loss) : loss_(loss) { Listen(); }

    /// Again, in a runtime that replaced the one in which it was made.
    void Listen() {
        MsgListener::AddListener(loss_, {this, [this] { ++losses; }});
    }

    std::vector<Report> reports;
    int losses = 0;
    LoginCallBack callback{this, [this](LoginResult result, LoginType type, int32_t refusal) {
                               reports.emplace_back(result, type, refusal);
                           }};

private:
    ListenerType loss_;
};
