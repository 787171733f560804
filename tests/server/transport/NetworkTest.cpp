#include <list>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "protocol/Rooms.pb.h"
#include "server/ServerTest.h"

namespace {

constexpr char kAttacker[] = "127.0.0.1";

class NetworkTest : public ServerTest {
protected:
    NetworkTest() {
        options.limits.connectionsPerPort = 30;
        options.limits.connectionsPerAddress = 10;
        options.limits.connectionsKeptFree = 3;
        Restart();
    }

    /// Opens `count` connections from `host`, and returns how many of them the server keeps.
    int Open(const std::string& address, std::string_view host, int count) {
        std::vector<TestClient*> opened;
        for (int i = 0; i < count; ++i) opened.push_back(&held.emplace_back(address, pump, host));
        for (int i = 0; i < 5; ++i) pump();
        return static_cast<int>(std::ranges::count_if(opened, [](TestClient* client) {
            client->Take<G2C_HeartBeat>();
            return !client->IsClosed();
        }));
    }

    /// The four ports that people connect to: realm, gate, match and voice.
    std::vector<std::string> Ports() {
        const std::string remote =
            httplib::Client("127.0.0.1", server->HttpPort()).Get("/ClientConfig/1.02/ClientDynamicConfig_3.json")->body;
        TestClient host = Login("host");
        host.Send(C2G_CreateCustomGame());
        host.Sync();
        clock.Advance(1);
        pump();
        const std::string match = host.Await<MP2C_SyncMapServer>().mapadress();
        host.Close();
        return {server->RealmAddress(), Ask(TestClient::LoginOf("host")).address(), match,
                nlohmann::json::parse(remote).at("VoiceRelay")};
    }

    std::list<TestClient> held;
};

TEST_F(NetworkTest, OneAddressHoldsItsShareOfEachPortAndTheLastSlotsAreForNewcomers) {
    for (const std::string& port : Ports()) {
        held.clear();
        for (int i = 0; i < 5; ++i) pump();
        // Up to 30, less 3 kept for an address that holds none: 10, 10, 7, then 1 each for three newcomers.
        EXPECT_EQ(Open(port, kAttacker, 20), 10) << port;
        EXPECT_EQ(Open(port, "127.0.0.3", 20), 10) << port;
        EXPECT_EQ(Open(port, "127.0.0.4", 20), 7) << port;
        EXPECT_EQ(Open(port, "127.0.0.5", 20), 1) << port;
        EXPECT_EQ(Open(port, "127.0.0.6", 20), 1) << port;
        EXPECT_EQ(Open(port, "127.0.0.7", 20), 1) << port;
        EXPECT_EQ(Open(port, "127.0.0.8", 20), 0) << port;
    }
}

TEST_F(NetworkTest, HonestPlayersLogInWhileOneAddressKeepsReopening) {
    const std::string gate = Ask(TestClient::LoginOf("x")).address();
    int loggedIn = 0;
    for (int i = 0; i < 10; ++i) {
        // It takes all it can of both ports, again and again, as its idle connections expire.
        clock.Advance(options.limits.admissionSeconds + 1);
        Open(server->RealmAddress(), kAttacker, options.limits.connectionsPerPort);
        Open(gate, kAttacker, options.limits.connectionsPerPort);
        try {
            TestClient::LoggedIn(server->RealmAddress(), pump, "honest" + std::to_string(i), "127.0.0.2").Sync();
            ++loggedIn;
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(loggedIn, 10);
}

} // namespace
