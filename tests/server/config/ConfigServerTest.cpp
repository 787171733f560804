#include <atomic>
#include <filesystem>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Crowd.h"
#include "server/ServerTest.h"

namespace {

constexpr char kStatic[] = "/ClientConfig/1.02/ClientStaticConfig_3.json";
constexpr char kRemote[] = "/ClientConfig/1.02/ClientDynamicConfig_3.json";

/// A plain TCP connection from `localHost`, which a test writes and reads as it likes.
class RawConnection {
public:
    // Binding to `localHost` with port 0 fixes the source address the server sees and leaves the
    // port to the system. The same structure is then refilled with the server's port and address.
    RawConnection(uint16_t port, const char* localHost) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, localHost, &address.sin_addr);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The moved-from object keeps -1, which the destructor skips. Without that, a vector of
    // connections would close its sockets whenever it grew.
    RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~RawConnection() {
        if (socket_ >= 0) close(socket_);
    }

    // Without MSG_NOSIGNAL, writing to a connection the server has already closed would raise
    // SIGPIPE and end the whole test process.
    void Write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// All that comes until the server closes, or `seconds` pass.
    std::string ReadAll(double seconds) const {
        std::string text;
        // One deadline for the whole call: each poll gets only what is left of it, so a server
        // that trickles bytes cannot stretch the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return text;
            char chunk[4096];
            const ssize_t size = recv(socket_, chunk, sizeof chunk, 0);
            // The mark tells a close or a reset from a timeout, which returns the text without it.
            // A result of exactly "<closed>" means that not one byte came first.
            if (size <= 0) return text + "<closed>";
            text.append(chunk, size);
        }
    }

private:
    int socket_;
};

class ConfigServerTest : public ServerTest {
protected:
    httplib::Response Get(const std::string& path) {
        return httplib::Client("127.0.0.1", server->HttpPort()).Get(path).value();
    }

    // Files from an earlier call stay unless they are overwritten, so a test that calls this in a
    // loop should reuse the same names.
    void Serve(const std::map<std::string, std::string>& files) {
        options.configFolder = folder.Path() / "config";
        for (const auto& [name, text] : files) engine::WriteFile(options.configFolder / "remote" / name, text);
        Restart();
    }
};

TEST_F(ConfigServerTest, ServesTheShippedDocumentsAndNothingElse) {
    EXPECT_EQ(nlohmann::json::parse(Get(kStatic).body).at("GameServerAdress"), server->RealmAddress());
    EXPECT_TRUE(nlohmann::json::parse(Get(kRemote).body).is_object());
    for (const char* path : {"/", "/settings.json", "/ClientConfig/../settings.json"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

TEST_F(ConfigServerTest, MergesTheRemoteFilesInOrderAndFillsThemIn) {
    // The expected texts are in UTC whatever the zone of the machine; tzset makes the C library
    // take up the new TZ.
    setenv("TZ", "UTC", 1);
    tzset();
    // The value looks like a placeholder itself. It must come out as it stands, because text that
    // was filled in is not expanded again.
    options.settings.Set("key", "${host}");
    Serve({{"2.json", R"({"a": ["${date:+31:%Y/%m/%d %H:%M}", "${setting:key}"], "n": {"x": 2}})"},
           {"1.json", R"({"z": "${date:-1} at ${host}", "n": {"y": 1, "x": 1}})"},
           {"notes.txt", "not JSON"}});
    // "x" is 1 in the first file and 2 in the second, so 2 wins, while "y" survives because
    // objects are merged key by key. One day before the clock's date is 2025-12-31 and 31 days
    // after it is 2026-02-01. Only the first colon ends the offset; the one in "%H:%M" belongs to
    // the format.
    EXPECT_EQ(Get(kRemote).body,
              R"({"z":"2025-12-31 at 127.0.0.1","n":{"y":1,"x":2},"a":["2026/02/01 12:00","${host}"]})");
}

TEST_F(ConfigServerTest, MonthsCarryIntoYearsAndALoneTimestampIsANumber) {
    setenv("TZ", "UTC", 1);
    tzset();
    Serve({{"1.json", R"({"a": ["${month:-1}", "${month:+13}", "${month:0:%s}", "${month:0:%s},${month:0:%s}"]})"}});
    // Months count from the first of the current one at midnight: January 2026 less one is
    // December 2025, and plus 13 is February 2027. 1767225600 is 2026-01-01 00:00 UTC, a number
    // when it is the whole string and text when anything is joined to it.
    EXPECT_EQ(Get(kRemote).body, R"({"a":["2025-12-01","2027-02-01",1767225600,"1767225600,1767225600"]})");
}

TEST_F(ConfigServerTest, ABrokenFileIsAnErrorRatherThanHalfADocument) {
    // Unfinished JSON, JSON that is not an object, and an offset that is not a number. The sound
    // 1.json beside them must not be served alone.
    for (const char* broken : {"{", "[]", R"({"a": "${date:soon}"})"}) {
        Serve({{"1.json", "{}"}, {"2.json", broken}});
        EXPECT_EQ(Get(kRemote).status, 500) << broken;
    }
}

TEST_F(ConfigServerTest, OnEveryAddressItNamesTheOneThatWasReached) {
    options.listen = "0.0.0.0";
    Restart();
    const std::string realm = nlohmann::json::parse(Get(kStatic).body).at("GameServerAdress");
    EXPECT_THAT(realm, testing::StartsWith("127.0.0.1:"));
    EXPECT_THAT(Connect(realm).Call<R2C_Login>(TestClient::LoginOf("a")).address(), testing::StartsWith("127.0.0.1:"));
}

TEST_F(ConfigServerTest, AServerThatCannotStartSaysWhy) {
    const auto failsWith = [&](server::ServerOptions bad, const std::string& text) {
        EXPECT_THAT([&] { server::Server(bad, clock); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text)));
    };
    // The fixture's own server is still running and holds this port.
    failsWith({.port = server->HttpPort()}, "in use");
    failsWith({.listen = "example.org"}, "not a numeric address");
    server::ServerOptions unlimited;
    unlimited.settings.Set("connectionsPerAddress", "lots");
    failsWith(unlimited, "\"connectionsPerAddress\" must be a number of at least 1");
    engine::WriteFile(folder.Path() / "file", "");
    failsWith({.dataFolder = folder.Path() / "file"}, "cannot open");
}

TEST_F(ConfigServerTest, ASlowSenderHoldsOnlyItsOwnShareAndNotForLong) {
    options.limits.httpConnectionsPerAddress = 2;
    options.limits.httpRequestSeconds = 1;
    Restart();
    // Half a request on each connection, and a byte now and then on the first, well within each read's patience.
    const std::string half = fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n", kStatic);
    std::vector<RawConnection> slow;
    // The request lacks its closing blank line, so it stays unfinished. With a share of 2, the
    // last of the 20 connections is well beyond it.
    for (int i = 0; i < 20; ++i) slow.emplace_back(server->HttpPort(), "127.0.0.1").Write(half);
    // Each wait ends as soon as the server answers or closes; it is long only so that a loaded machine keeps up.
    EXPECT_EQ(slow.back().ReadAll(5), "<closed>") << "beyond its share";

    int served = 0;
    for (int i = 0; i < 10; ++i) {
        RawConnection honest(server->HttpPort(), "127.0.0.2");
        // "Connection: close" lets ReadAll return at the end of the reply instead of waiting out
        // its five seconds.
        honest.Write(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", kStatic));
        served += honest.ReadAll(5).starts_with("HTTP/1.1 200");
        slow.front().Write("X");
    }
    EXPECT_EQ(served, 10);
    // Sooner than its reads, a byte at a time, would let it stay.
    EXPECT_THAT(slow.front().ReadAll(1.5), testing::EndsWith("<closed>")) << "after its request's time";
}

/// The files this process holds open.
int OpenFiles() {
    // The iteration opens a descriptor of its own and counts it. That happens on each call, so it
    // cancels out when two counts are subtracted.
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

TEST_F(ConfigServerTest, HonestDownloadsFinishWhileFiftyAddressesHoldSilentConnections) {
    const int before = OpenFiles();
    Crowd crowd(50, 60, {fmt::format("127.0.0.1:{}", server->HttpPort())});
    const auto keepUp = [&] {
        crowd.Reopen();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Those of the server, less those of the crowd.
        return OpenFiles() - before - crowd.Open();
    };
    // The crowd has the port to itself for a second first.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
         std::chrono::steady_clock::now() < end;)
        keepUp();
    // Atomic because the main thread polls it while the downloads run. `served` and `seconds` need
    // no such care, as they are read only after the join.
    std::atomic<bool> done = false;
    int served = 0;
    std::string seconds;
    std::thread honest([&] {
        for (int i = 0; i < 4; ++i) {
            httplib::Client client("127.0.0.1", server->HttpPort());
            client.set_interface("127.0.0.2");
            client.set_connection_timeout(4);
            client.set_read_timeout(4);
            const auto start = std::chrono::steady_clock::now();
            const auto response = client.Get(kStatic);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // Connecting and reading may each take up to four seconds, so the total needs a check
            // of its own.
            served += response && response->status == 200 && took < std::chrono::seconds(4);
            seconds += fmt::format(" {:.2f}", took.count());
        }
        done = true;
    });
    int mostHeld = 0;
    while (!done) mostHeld = std::max(mostHeld, keepUp());
    honest.join();
    EXPECT_EQ(served, 4) << "downloads took" << seconds;
    // The spare 20 is for descriptors that are not held connections, such as the downloading
    // client's own socket, which belongs to this process too.
    EXPECT_LE(mostHeld, server::ServerLimits().httpConnections + 20);
    EXPECT_GT(crowd.opened, 50 * 60) << "the crowd was pushed out and came back";
}

TEST_F(ConfigServerTest, RunServesFromItsOwnThreadUntilStopped) {
    std::thread thread([&] { server->Run(); });
    // The client's pump does nothing here, since Run already drives the server on the other
    // thread.
    EXPECT_NO_THROW(TestClient::LoggedIn(server->RealmAddress(), [] {}, "device").Sync());
    server->Stop();
    thread.join();
}

} // namespace
