/*
 * Starts the game against local servers and checks which scene, flags and notice it ends up with.
 * The parameterised cases serve just a dynamic and a static configuration document; the others log
 * in, reconnect, are refused, or find nobody listening. Server address and client version must be
 * set before the launch, which is when they are used. The driver then runs the game until a
 * condition holds or the time is up.
 */
#include <httplib.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/startup/RunForever.h"
#include "engine/io/Http.h"
#include "net/session/GlobalDefine.h"
#include "net/session/LoginHelper.h"
#include "support/PlayTest.h"

namespace {

// One row: the documents served and the state expected after start-up. The name also labels the
// test and its snapshot.
struct Outcome {
    const char* name;
    const char* document;
    const char* scene;
    bool netError;
    bool versionOut;
    /// What the static document says; null serves none.
    const char* staticDocument = R"({"GameServerAdress": "127.0.0.1:1"})";
};

/// The game against a server that has nothing but one configuration document.
struct StartUpOutcome : PlayTest, testing::WithParamInterface<Outcome> {
    StartUpOutcome() {
        const auto serve = [&](const char* path, const char* document) {
            if (!document) return;
            http.Get(path, [document](const httplib::Request&, httplib::Response& response) {
                response.set_content(document, "application/json");
            });
        };
        serve(".*Dynamic.*", GetParam().document);
        serve(".*Static.*", GetParam().staticDocument);
        // Binding here, before the thread listens, makes the free port known in time for the
        // address.
        options.server = fmt::format("http://127.0.0.1:{}/", http.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    // Listening returns once the server is stopped. Without this, the thread's destructor would
    // wait for it forever.
    ~StartUpOutcome() override { http.stop(); }

    httplib::Server http;
    // Declared after the server, so it is destroyed, and thereby joined, while the server still
    // exists.
    std::jthread serving;
};

struct StartUp : PlayTest {
    bool WaitForLogin(double seconds = 5) {
        // Both flags are needed: the login and the player data that follows it.
        return driver.RunUntil([] { return ServerGameConfig::ins.mLogin && PlayerDataManager::ins->mInit; }, seconds);
    }
};

} // namespace

TEST_P(StartUpOutcome, FollowsFromTheDocument) {
    Launch();
    ASSERT_TRUE(driver.RunUntil([] { return RunForever::NetError || ConfigDyncmicClient::ins.LoadOK; }));
    // The wait above ends as soon as the configuration is settled; this leaves time for a change
    // of scene.
    driver.Run(1.5);
    EXPECT_EQ(engine::Scenes::CurrentName(), GetParam().scene);
    EXPECT_EQ(RunForever::NetError, GetParam().netError);
    EXPECT_EQ(RunForever::VersionOut, GetParam().versionOut);
    EXPECT_EQ(IsShown("VersionBlocker/Notice"), GetParam().netError || GetParam().versionOut);
    Snapshot(GetParam().name);
}

// Version 20 passes and 21 counts as newer than the client. The served LoadOK of false must not
// hold up the start. A dynamic document that does not parse stops at the splash, while a bad table
// or static document still reaches the login scene, with the error set.
INSTANTIATE_TEST_SUITE_P(
    Documents, StartUpOutcome,
    testing::Values(Outcome{"Current", R"({"version": 20, "LoadOK": false})", "GameLogin", false, false},
                    Outcome{"Newer", R"({"version": 21, "version_msg": "Update!"})", "GameLogin", false, true},
                    Outcome{"Corrupt", R"({"version": )", "Splash", true, false},
                    Outcome{"BadTable", R"({"HatDataBase": 1})", "GameLogin", true, false},
                    // Without the realm's address no login can begin, and the player is told so at once.
                    Outcome{"NoStatic", R"({"version": 20})", "GameLogin", true, false, nullptr},
                    Outcome{"BadStatic", R"({"version": 20})", "GameLogin", true, false, R"({"GameServerAdress": )"},
                    Outcome{"NoRealm", R"({"version": 20})", "GameLogin", true, false, R"([1, 2])"}),
    [](const auto& test) { return test.param.name; });

TEST_F(StartUp, EndsInTheLobbyLoggedIn) {
    EnterLobby();
    ASSERT_TRUE(WaitForLogin());
    EXPECT_NE(PlayerDataManager::ins->roleData.AccountID, 0);
    EXPECT_FALSE(RunForever::NetError || RunForever::VersionOut);
    EXPECT_EQ(XGlobal::Instance->GetEquip_Hat(0)->name, "Default");

    const auto page = engine::Http::Get(ConfigDyncmicClient::ins.PrivacyURL);
    ASSERT_TRUE(driver.RunUntil([&] { return page.IsDone(); }));
    EXPECT_TRUE(page.Result().Ok());
}

TEST_F(StartUp, ReconnectsKeepTenSecondsApartUnlessReset) {
    EnterLobby();
    ASSERT_TRUE(WaitForLogin());
    const auto reconnect = [](bool resetTime) {
        // Drops the session and clears the flag, as WaitForLogin would otherwise succeed on the
        // old login.
        LoginHelper::ins.Dispose();
        ServerGameConfig::ins.mLogin = false;
        PlayerDataManager::ins->ReConnectLogin(resetTime);
    };
    reconnect(false);
    EXPECT_TRUE(WaitForLogin(1));
    reconnect(false);
    // The second attempt comes within a second of the first and has to wait until ten have passed:
    // 8 are too few, 8 and 3 are enough.
    EXPECT_FALSE(WaitForLogin(8));
    EXPECT_TRUE(WaitForLogin(3));
    reconnect(true);
    EXPECT_TRUE(WaitForLogin(1));
}

TEST_F(StartUp, TheRealmsRefusalOfTheVersionIsShown) {
    // Set before the login, which is where the realm judges the version.
    Model::DevConfig::Version = 0.5f;
    EnterLobby();
    driver.Wait("UIToast");
    EXPECT_THAT(Driver::TextOf("UIToast"), testing::HasSubstr("update the game"));
    Snapshot("Refused");
}

TEST_F(StartUp, ADeadServerLeavesTheSplashUnderANotice) {
    // Nothing is expected to listen on port 1, so the connection fails.
    options.server = "http://127.0.0.1:1/";
    Launch();
    driver.Wait("VersionBlocker/Notice");
    EXPECT_THAT(Driver::TextOf("VersionBlocker/Notice"), testing::HasSubstr("Network error"));
    EXPECT_EQ(engine::Scenes::CurrentName(), "Splash");
}
