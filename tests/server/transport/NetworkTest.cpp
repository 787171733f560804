#include <list>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "protocol/Rooms.pb.h"
#include "server/ServerTest.h"
#include "server/transport/Network.h"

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

TEST_F(NetworkTest, EachAddressHoldsItsShareOfEachPortAndIdleConnectionsGivePlaceToNewcomers) {
    for (const std::string& port : Ports()) {
        held.clear();
        for (int i = 0; i < 5; ++i) pump();
        EXPECT_EQ(Open(port, kAttacker, 20), 10) << port;
        // The port's 30 are taken by the third address; each further one takes the places of the oldest.
        for (int host = 3; host <= 8; ++host) EXPECT_EQ(Open(port, fmt::format("127.0.0.{}", host), 20), 10) << port;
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
    for (const auto& [host, origin] : cases) EXPECT_EQ(server::OriginOf(host), origin) << host;
}

/// Idle connections from many addresses, each of which is opened again as soon as the server closes it.
class Crowd {
public:
    Crowd(int addresses, int each, const std::vector<std::string>& ports) {
        for (int address = 0; address < addresses; ++address) {
            for (const std::string& port : ports) {
                const protocol::Endpoint remote = protocol::Endpoint::Parse(port);
                for (int i = 0; i < each; ++i)
                    slots_.push_back({fmt::format("127.0.{}.{}", 10 + address / 200, 1 + address % 200), remote});
            }
        }
    }
    ~Crowd() {
        for (const Slot& slot : slots_) close(slot.socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    void Reopen() {
        for (Slot& slot : slots_) {
            if (slot.socket >= 0 && !Gone(slot.socket)) continue;
            close(slot.socket);
            ++opened;
            slot.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, slot.host.c_str(), &local.sin_addr);
            bind(slot.socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
            sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(slot.remote.port), .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, slot.remote.host.c_str(), &remote.sin_addr);
            connect(slot.socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
        }
    }

    int opened = 0;

private:
    struct Slot {
        std::string host;
        protocol::Endpoint remote;
        int socket = -1;
    };

    static bool Gone(int socket) {
        char byte = 0;
        const ssize_t read = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    std::vector<Slot> slots_;
};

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
        const auto start = std::chrono::steady_clock::now();
        try {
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
