/*
 * Runs the RPC client against a gateway on loopback whose side of the wire the tests write by
 * hand: an HTTP server hands out the server list, and a BytePeer reads and writes raw frames.
 * Tests spawn GatewayServer once their state is arranged, and AcceptLogin then takes the client
 * through download, connection and login. After that, NextCall takes calls off the wire in order,
 * while Answer and Push send replies and unasked-for messages. The client advances by stepped
 * frames, so waiting for it goes through StepUntil.
 */
#include <httplib.h>

#include "core/threading/MainThread.h"
#include "core/time/LogicTime.h"
#include "net/BytePeer.h"
#include "net/lobby/RpcRoom.h"
#include "net/rpc/GatewayServer.h"
#include "net/rpc/Package.pb.h"
#include "net/rpc/RpcClient.h"
#include "net/rpc/RpcFrame.h"
#include "net/rpc/RpcRecords.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The client with a server list and a gateway on loopback.
class RpcChannel : public AppTest {
protected:
    RpcChannel() {
        http.Get("/lists/1.02.0/serverlist_3.json", [this](const auto&, httplib::Response& response) {
            // Runs on the HTTP thread while the test changes or reads these values, hence the
            // atomics.
            ++downloads;
            // The list is odd on purpose: "nowhere" has no port and must be skipped, and the
            // zero-padded address must still lead to 127.0.0.1.
            response.body = fmt::format(R"({{"status":{},"list":["nowhere","127.000.0.1:{}"]}})", status.load(),
                                        gatewayPort.load());
        });
        // Binding comes before the thread starts, because the setting below needs the chosen port.
        const int port = http.bind_to_any_port("127.0.0.1");
        httpThread = std::jthread([this] { http.listen_after_bind(); });
        // A stop() that came before the server runs could miss it, and joining httpThread would
        // then hang.
        Eventually([this] { return http.is_running(); });

        options.settings.Set(GatewayServer::kListSetting, fmt::format("http://127.0.0.1:{}/lists/", port));
        Reboot();
        Spawn<MainThread>();
    }
    ~RpcChannel() override {
        RpcClient::DestroyInstance();
        // Makes listen_after_bind() return, so that httpThread can be joined when the members are
        // destroyed.
        http.stop();
    }

    static RpcClient& Client() { return *RpcClient::ins(); }
    bool StepUntil(const std::function<bool()>& condition) {
        return Eventually(condition, [this] { Step(); });
    }

    /// Lets the client find the gateway, and answers its login call.
    std::string AcceptLogin() {
        EXPECT_TRUE(StepUntil([] { return Client().IsConnected(); }));
        // NextCall steps no frames, so the login has to be on its way before the gateway starts
        // reading.
        Step();
        gateway.Accept();
        const rpc::RpcRequest login = NextCall();
        EXPECT_EQ(login.service() + "." + login.method(), "login.login");

        rpc::PlayerBaseInfo account;
        account.set_uuid("goose-7");
        account.set_password("hunter2");
        Answer(login.id(), BufferProtocol(account.SerializeAsString()));
        // At a second login the account is already stored, so this wait may pass before the new
        // reply has been handled.
        EXPECT_TRUE(StepUntil([] { return AccountIsStored(); }));
        return ArgumentOf(login);
    }
    static bool AccountIsStored() { return DataPersist::GetString("pyem528768") == "goose-7"; }

    rpc::RpcRequest NextCall(const std::string& underKey = "") {
        const std::string head = gateway.Read(4);
        RpcFrameReader reader(underKey.empty() ? key : underKey);
        // The low two bytes of the big-endian length are enough for these short calls: 00 00 18 00
        // announces 24 bytes. The casts keep a byte above 0x7F from turning negative.
        reader.Feed(head + gateway.Read(static_cast<uint8_t>(head.at(1)) << 8 | static_cast<uint8_t>(head.at(2))));
        return RpcClient::Decode<rpc::RpcPackage>(reader.Next().value()).request();
    }
    static std::string ArgumentOf(const rpc::RpcRequest& call) {
        return RpcClient::Decode<rpc::Protocol>(call.content()).json();
    }

    // The id must be that of the call, since it is what ties the result to the waiting callback;
    // Push names a service and method instead.
    void Answer(uint32_t id, const rpc::Protocol& result) { Send({id, result.SerializeAsString()}); }
    void Push(const std::string& service, const std::string& method, const std::string& json) {
        Send({service, method, JsonProtocol(json), {}});
    }
    void Send(const ClientRpcWrapper& work) { gateway.Write(EncodeRpcFrame(work.Package(), key).value()); }

    /// Notes "ok" or "timeout".
    RpcCallback Noting() {
        // Replies are appended in the order they come, so one string shows both their number and
        // their sequence.
        return RpcCallback::Unowned([this](const RpcRespone& reply) { replies += reply.ok ? "ok " : "timeout "; });
    }

    const std::string key = options.settings.Get(RpcTcpSocket::kKeySetting);
    BytePeer gateway;
    // Declared after the gateway, whose port is copied here, and before the HTTP server, so that
    // they outlive its handler.
    std::atomic<int> gatewayPort = gateway.Port(), status = 1, downloads = 0;
    httplib::Server http;
    // Declared after the server it runs, so that it is joined before that server is destroyed.
    std::jthread httpThread;
    std::string replies;
};

TEST_F(RpcChannel, LogsInAndComesBackWithItsProtectedPassword) {
    const LogCapture log;
    Spawn<GatewayServer>();
    EXPECT_EQ(AcceptLogin(), R"({"uuid":"","password":"","ds":5})");

    // A frame of length zero is invalid and makes the client drop the connection.
    gateway.Write(FromHex("0000000000"));
    ASSERT_TRUE(StepUntil([] { return !Client().IsConnected(); }));
    EXPECT_EQ(AcceptLogin(), R"({"uuid":"goose-7","password":"hunter2","ds":5})");
    // The second login reused the list from the first download.
    EXPECT_EQ(downloads, 1);

    EXPECT_THAT(log.Lines(), testing::Each(Not(HasSubstr("hunter2"))));
    // The password must be stored, but not in readable form.
    EXPECT_THAT(DataPersist::GetString("svbxycuc813087"), testing::AllOf(Not(""), Not(HasSubstr("hunter2"))));
    EXPECT_EQ(std::filesystem::status(folder.Path() / "secret.key").permissions(), std::filesystem::perms(0600));
}

TEST_F(RpcChannel, CallsAreAnsweredOnceOrTimeOutAtTheNextClockStep) {
    Client().SendRequest("a", "early", "", Noting());
    Spawn<GatewayServer>();
    AcceptLogin();

    // The argument alone reaches the package limit, so this call never gets to the gateway and the
    // next one read there is "answered".
    Client().SendRequest("a", "oversized", std::string(MAX_RPC_PACKAGE_LEN, 'x'), Noting());
    Client().SendRequest("a", "answered", "", Noting());
    Client().SendRequest("a", "late", "", Noting());
    // Declarators are initialised from left to right, so the calls are read in the order they were
    // sent.
    const rpc::RpcRequest answered = NextCall(), late = NextCall();
    EXPECT_EQ(answered.method(), "answered");
    Answer(answered.id(), {});
    ASSERT_TRUE(StepUntil([this] { return replies == "timeout ok "; }));

    RunFor(41);
    EXPECT_EQ(NextCall().method(), "tick");
    rpc::Protocol stamped;
    stamped.set_timestamp(1234);
    // This answer comes too late for its callback: the timestamp still sets ServerTime, but no
    // second "ok" is noted. Of the four calls one succeeds and three time out.
    Answer(late.id(), stamped);
    ASSERT_TRUE(StepUntil([] { return Logic::Utils::ServerTime == 1234; }));
    EXPECT_EQ(replies, "timeout ok timeout timeout ");
}

TEST_F(RpcChannel, FindsARoom) {
    Scenes::Register("SampleScene", [] {});
    const auto room = Spawn<RpcRoom>();
    // Asked before there is a gateway, so the query has to wait for the login.
    room->QueryRoom({.room_id = "7", .GameMode = 1});
    Spawn<GatewayServer>();
    AcceptLogin();
    RunFor(0.3);
    EXPECT_EQ(ArgumentOf(NextCall()), R"({"room_id":"7","is_private":0,"GameMode":1})");

    XGlobal::gameMode = GameMode::Rariredo;
    const LogCapture log;
    Push("lobby", "QueryRoomRet", R"({"ret":2,"is_private":1})");
    Push("lobby", "T1_SkerryMatchSuccess", R"({"ip":"10.0.0.9","port":0})");
    Push("room", "QueryRoomRet", R"({"ret":0})");
    Push("lobby", "QueryRoomRet", R"({"ret":1,"is_private":0})");
    ASSERT_TRUE(StepUntil([&] { return log.Lines().size() >= 2; }));
    // The first two pushes log nothing, so the unknown service heads the log although it came
    // third.
    EXPECT_EQ(log.Lines().front(), "UnKnown services:Services.room");
    RunFor(0.3);

    const rpc::RpcRequest create = NextCall();
    EXPECT_EQ(create.method() + ArgumentOf(create), R"(create_room_idable_only{"is_private":0,"GameMode":1})");
    // The match success with port 0 has loaded no scene; the answer to the create call, with port
    // 99, does.
    EXPECT_EQ(Scenes::CurrentName(), "");
    Answer(create.id(), JsonProtocol(R"({"ret":"ok","rid":"5","ip":"10.0.0.2","port":99,"vid":"8","token":3})"));
    ASSERT_TRUE(StepUntil([] { return Scenes::CurrentName() == "SampleScene"; }));
    EXPECT_EQ(XGlobal::Instance->ip, "10.0.0.2");
}

TEST_F(RpcChannel, TheServersTextChangesTheSendKeyAndAShortOneIsFatal) {
    Spawn<GatewayServer>();
    AcceptLogin();
    Client().SetTrustMe("0000000000000001x");
    Client().SendRequest("a", "trusted", "", Noting());
    // Calls are now encrypted under a key derived from the text, so the fixture's own key would no
    // longer decode them.
    EXPECT_EQ(NextCall("``````````````a1").method(), "trusted");

    Client().SetTrustMe("fifteen letters");
    Client().SendRequest("a", "refused", "", Noting());
    // No frame is stepped after the request, so the failure is reported from within SendRequest.
    EXPECT_EQ(replies, "timeout ");
}

TEST_F(RpcChannel, GivesUpAfterTwoAttemptsAndForGoodWhenTheListSaysSo) {
    // The temporary peer is gone at the end of this statement, leaving a port where nobody
    // listens.
    gatewayPort = BytePeer().Port();
    const LogCapture log;
    const auto attempts = [&] {
        return std::ranges::count_if(log.Lines(), [](auto& line) { return line.starts_with("{"); });
    };
    const auto server = Spawn<GatewayServer>();
    ASSERT_TRUE(StepUntil([&] { return attempts() == 2; }));
    // Two minutes on the test's clock leave ample time for a third attempt, which must not come.
    Eventually([this] { return clock.Seconds() > 120; }, [this] { RunFor(1); });
    EXPECT_EQ(attempts(), 2);

    status = static_cast<int>(GatewayServer::ServerStatus::Version);
    server->ResetTryTimes();
    server->OnCheckVersionResult(true);
    EXPECT_TRUE(StepUntil([&] { return server->Disable; }));
    // The second download is the one that brought the Version status.
    EXPECT_EQ(downloads, 2);
}

TEST(RpcServices, OnlyListedClassesAndMethodsAnswer) {
    EXPECT_FALSE(RpcService::Create("Services.RpcClient"));
    const auto service = RpcService::Create("Services.Test");
    EXPECT_EQ(service->GetServiceName(), "Services.Test");
    // "Create" is a real function of the class, but it is not among the methods a caller may
    // invoke by name.
    EXPECT_THAT(service->_Inner_Invoke__(1, "Create", {}), testing::IsEmpty());
    // The bytes are a protobuf field 1 of length 5. The literal is split because "\x05" would
    // otherwise swallow the digits that follow it.
    EXPECT_EQ(service->_Inner_Invoke__(1, "Test1", {}).at(1).pb(),
              "\x0a\x05"
              "22323");
}

TEST(RpcLatency, IsTheMeanOfTheLastFive) {
    for (const int milliseconds : {10, 20, 30, 40, 50, 60}) AverageTimeSpan::Enquene(milliseconds);
    // The first value has dropped out: (20+30+40+50+60)/5 is 40, while all six would give 35.
    EXPECT_EQ(AverageTimeSpan::GetRecentAverageTimeSpan(), 40);
}

} // namespace
