#include <httplib.h>

#include "server/ServerTest.h"

namespace {

constexpr char kStatic[] = "/ClientConfig/1.02/ClientStaticConfig_3.json";
constexpr char kRemote[] = "/ClientConfig/1.02/ClientDynamicConfig_3.json";

class ConfigServerTest : public ServerTest {
protected:
    httplib::Response Get(const std::string& path) {
        return httplib::Client("127.0.0.1", server->HttpPort()).Get(path).value();
    }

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
    setenv("TZ", "UTC", 1);
    tzset();
    options.settings.Set("key", "${host}");
    Serve({{"2.json", R"({"a": ["${date:+31:%Y/%m/%d %H:%M}", "${setting:key}"], "n": {"x": 2}})"},
           {"1.json", R"({"z": "${date:-1} at ${host}", "n": {"y": 1, "x": 1}})"},
           {"notes.txt", "not JSON"}});
    EXPECT_EQ(Get(kRemote).body,
              R"({"z":"2025-12-31 at 127.0.0.1","n":{"y":1,"x":2},"a":["2026/02/01 12:00","${host}"]})");
}

TEST_F(ConfigServerTest, MonthsCarryIntoYearsAndALoneTimestampIsANumber) {
    setenv("TZ", "UTC", 1);
    tzset();
    Serve({{"1.json", R"({"a": ["${month:-1}", "${month:+13}", "${month:0:%s}", "${month:0:%s},${month:0:%s}"]})"}});
    EXPECT_EQ(Get(kRemote).body, R"({"a":["2025-12-01","2027-02-01",1767225600,"1767225600,1767225600"]})");
}

TEST_F(ConfigServerTest, ABrokenFileIsAnErrorRatherThanHalfADocument) {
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
    failsWith({.port = server->HttpPort()}, "in use");
    failsWith({.listen = "example.org"}, "not a numeric address");
    engine::WriteFile(folder.Path() / "file", "");
    failsWith({.dataFolder = folder.Path() / "file"}, "cannot open");
}

TEST_F(ConfigServerTest, RunServesFromItsOwnThreadUntilStopped) {
    std::thread thread([&] { server->Run(); });
    EXPECT_NO_THROW(TestClient::LoggedIn(server->RealmAddress(), [] {}, "device").Sync());
    server->Stop();
    thread.join();
}

} // namespace
