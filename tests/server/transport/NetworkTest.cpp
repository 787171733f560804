/*
 * Opens many connections from many loopback addresses and checks who keeps a place on the server's
 * ports and whether honest players still get in. The fixture starts the server with small limits,
 * so that a few dozen connections fill a port. Connections made by Open() stay in a shared list
 * and hold their places until the server ends them or the list is cleared. Two tests add logins
 * from another address while the ports are crowded.
 */
#include <list>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "protocol/Rooms.pb.h"
#include "server/Crowd.h"
#include "server/ServerTest.h"
#include "server/transport/Network.h"

namespace {

constexpr char kAttacker[] = "127.0.0.1";

class NetworkTest : public ServerTest {
protected:
    // With these limits three addresses at their full share of 10 fill a port's 30 places.
    NetworkTest() {
        options.limits.connectionsPerPort = 30;
        options.limits.connectionsPerAddress = 10;
        options.limits.connectionsKeptFree = 3;
        Restart();
    }

    /// Opens `count` connections from `host`, and returns how many of them the server keeps.
    int Open(const std::string& address, std::string_view host, int count) {
        // Pointers into the list stay valid while it grows, since a std::list does not move its
        // elements.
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
        // The server has to take in the new game before the clock moves on; the match's address is
        // awaited after that step.
        host.Sync();
        clock.Advance(1);
        pump();
        const std::string match = host.Await<MP2C_SyncMapServer>().mapadress();
        // Closed so that this helper's own connection takes no place in the counts that follow.
        host.Close();
        return {server->RealmAddress(), Ask(TestClient::LoginOf("host")).address(), match,
                nlohmann::json::parse(remote).at("VoiceRelay")};
    }

    // Connections that stay open between calls of Open(), oldest first.
    std::list<TestClient> held;
};

TEST_F(NetworkTest, EachAddressHoldsItsShareOfEachPortAndIdleConnectionsGivePlaceToNewcomers) {
    for (const std::string& port : Ports()) {
        // The server has to notice the closed connections before the next port is filled, hence
        // the pumps.
        held.clear();
        for (int i = 0; i < 5; ++i) pump();
        EXPECT_EQ(Open(port, kAttacker, 20), 10) << port;
        // The port's 30 are taken by the third address; each further one takes the places of the oldest.
        for (int host = 3; host <= 8; ++host) EXPECT_EQ(Open(port, fmt::format("127.0.0.{}", host), 20), 10) << port;
        // Seven addresses were each given 10 places, 70 in all, yet only 30 connections may still
        // be open; the very first is among those that gave way.
        const auto open = std::ranges::count_if(held, [](TestClient& client) {
            client.Take<G2C_HeartBeat>();
            return !client.IsClosed();
        });
        EXPECT_EQ(open, 30) << port;
        EXPECT_TRUE(held.front().IsClosed()) << port;
    }
}

TEST(OriginTest, IPv6AddressesCountByTheirSixtyFour) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"::ffff:10.1.2.3", "10.1.2.3"},
        {"not an address", "not an address"},
    };
    // An IPv4 address counts whole, also when written as IPv6: under the /64 rule all the mapped
    // ones would fall together into ::/64. Text that is no address comes back unchanged.
    for (const auto& [host, origin] : cases) EXPECT_EQ(server::OriginOf(host), origin) << host;
}

TEST_F(NetworkTest, HonestPlayersLogInWhileAHundredAddressesHoldTheirIdleConnectionsOpen) {
    // A tenth of the default port, share and newcomers' part: a crowd of a hundred addresses at their share of the
    // realm and the gate outnumbers each port three to one.
    options.limits.connectionsPerPort = 110;
    options.limits.connectionsPerAddress = 10;
    options.limits.newcomerConnections = 10;
    Restart();
    std::vector<TestClient> players;
    for (int i = 0; i < 5; ++i) players.push_back(Login("player" + std::to_string(i)));
    const std::string gate = Ask(TestClient::LoginOf("x")).address();
    Crowd crowd(100, 10, {server->RealmAddress(), gate});
    // The crowd reopens its connections before each poll, so a login has to compete for its place
    // at every step.
    pump = [&] {
        crowd.Reopen();
        server->Poll();
    };

    int inTime = 0;
    std::string seconds;
    int playersLost = 0;
    for (int i = 0; i < 10; ++i) {
        for (int step = 0; step < 5; ++step) pump();
        clock.Advance(1);
        // Real time is measured here, because the server's clock moves only when the test advances
        // it.
        const auto start = std::chrono::steady_clock::now();
        try {
            // A login that fails throws, and is then noted as failed instead of ending the test.
            TestClient::LoggedIn(server->RealmAddress(), pump, "honest" + std::to_string(i), "127.0.0.2").Sync();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            inTime += took < std::chrono::seconds(2);
            seconds += fmt::format(" {:.2f}", took.count());
        } catch (const std::runtime_error&) {
            seconds += " failed";
        }
        for (TestClient& player : players) {
            try {
                player.Sync();
            } catch (const std::runtime_error&) {
                ++playersLost;
            }
        }
    }
    EXPECT_GE(inTime, 9) << "logins took" << seconds;
    // The crowd has 100 × 10 places on each of two ports, 2000 in all. More than 4000 openings
    // mean that it came back more often than it first connected.
    EXPECT_GT(crowd.opened, 2 * 100 * 10 * 2) << "the crowd was pushed out and came back";
    EXPECT_EQ(playersLost, 0);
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
