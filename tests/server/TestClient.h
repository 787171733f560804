#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <thread>

#include "engine/base/Settings.h"
#include "protocol/Account.pb.h"
#include "protocol/FrameSocket.h"
#include "protocol/Login.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/Version.h"

/// A bare peer on a real socket. While it waits it calls `pump`, which polls the server.
class TestClient {
public:
    using Pump = std::function<void()>;

    /// From `localHost` when one is named, so that a test can play two addresses.
    TestClient(std::string_view address, Pump pump, std::string_view localHost = {})
        : socket_(std::make_unique<protocol::FrameSocket>(protocol::Endpoint::Parse(address), localHost)),
          pump_(std::move(pump)) {}

    static C2R_Login LoginOf(const std::string& deviceId) {
        C2R_Login login;
        login.set_account(deviceId);
        login.set_devversion(protocol::kVersion);
        login.set_password(engine::Settings::Shipped().Get(protocol::kRealmPasswordSetting));
        return login;
    }

    /// A client that is through the realm and the gate, with `player` and `friends` filled in.
    static TestClient LoggedIn(std::string_view realmAddress, const Pump& pump, const std::string& deviceId,
                               std::string_view localHost = {}) {
        const auto pass = TestClient(realmAddress, pump, localHost).Call<R2C_Login>(LoginOf(deviceId));
        TestClient client(pass.address(), pump, localHost);
        C2G_LoginGate login;
        login.set_key(pass.key());
        client.gateLogin = client.Call<G2C_LoginGate>(login);
        client.id = client.gateLogin.userid();
        client.player = client.Await<G2C_SyncPlayerData>();
        client.friends = client.Await<D2C_InitFriendData>();
        return client;
    }

    void Send(const NetMessage& message) {
        socket_->Queue(message);
        socket_->Flush();
    }

    template <class Reply, class Request>
    Reply Call(Request request) {
        request.set_rpcid(++lastRpcId_);
        Send(request);
        Reply reply = Await<Reply>();
        if (reply.rpcid() != lastRpcId_) throw std::runtime_error("the reply carries another rpcId");
        return reply;
    }

    /// Takes the oldest message of that kind, waiting for one if need be.
    template <class Message>
    Message Await() {
        std::optional<Message> found;
        WaitUntil([&] { return (found = Take<Message>()) || IsClosed(); });
        if (!found) throw std::runtime_error("no " + Message::descriptor()->name() + " came");
        return *found;
    }

    /// Takes the oldest message of that kind among those that have arrived.
    template <class Message>
    std::optional<Message> Take() {
        Exchange();
        const auto found = std::ranges::find_if(inbox_, [](auto& m) { return dynamic_cast<Message*>(m.get()); });
        if (found == inbox_.end()) return std::nullopt;
        Message message = static_cast<Message&>(**found);
        inbox_.erase(found);
        return message;
    }

    /// A round trip to the gate: afterwards it has served all that was sent, and all that it sent has arrived.
    void Sync() { Call<G2C_HeartBeat>(C2G_HeartBeat()); }
    bool AwaitClose() {
        return WaitUntil([&] {
            Exchange();
            return IsClosed();
        });
    }
    bool IsClosed() const { return !socket_->Failure().empty(); }
    void Close() { socket_->Close(); }
    int Handle() const { return socket_->Handle(); }

    int64_t id = 0;
    G2C_LoginGate gateLogin;
    G2C_SyncPlayerData player;
    D2C_InitFriendData friends;

private:
    void Exchange() {
        socket_->Flush();
        socket_->Read();
        while (auto message = socket_->Next()) inbox_.push_back(std::move(message));
    }

    bool WaitUntil(const std::function<bool()>& done) {
        constexpr int kQuickTries = 10;
        constexpr int kTries = 5000;
        for (int i = 0; i < kTries; ++i) {
            if (done()) return true;
            pump_();
            if (i > kQuickTries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::unique_ptr<protocol::FrameSocket> socket_;
    Pump pump_;
    std::deque<std::unique_ptr<NetMessage>> inbox_;
    int lastRpcId_ = 0;
};
