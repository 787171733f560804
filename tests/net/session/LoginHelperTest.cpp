/*
 * Tests the client's login, heartbeat and reconnect against the real server, run in the same
 * process and on the same clock. Init downloads the configuration and gives the start signal, and
 * OnLoginAsync then goes through the realm to the gate. Play advances both sides, while RunFor
 * advances the client alone and so makes the server look silent. Reports, losses, player records
 * and chat lines are collected by listeners for the tests to compare.
 */
#include "app/config/ServerGameConfig.h"
#include "core/ports/Toasts.h"
#include "engine/io/Http.h"
#include "net/ScriptedPeer.h"
#include "net/session/GlobalDefine.h"
#include "net/session/HeartBeatComponent.h"
#include "net/session/Init.h"
#include "net/session/LoginHelper.h"
#include "protocol/Account.pb.h"
#include "protocol/Social.pb.h"
#include "protocol/Version.h"
#include "server/Server.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Report = LoginWatcher::Report;

namespace {

constexpr Report kLoggedIn{LoginResult::OK, LoginType::Login, 0};
constexpr Report kFailed{LoginResult::ERROR, LoginType::Login, 0};

/// The client against the real server, both on the test's clock.
class LoginHelperTest : public RuntimeTest, public engine::Trackable {
protected:
    // The server starts first because its address goes into the settings, and these must be set
    // before Restart.
    LoginHelperTest() {
        server.emplace(serverOptions, clock);
        options.settings.Set(GlobalDefine::kServerSetting, server->BaseUrl());
        Restart();
        watcher.Listen();
        MsgListener::AddListener(ListenerType::G2C_SyncPlayerData, {this, &LoginHelperTest::OnPlayer});
        MsgListener::AddListener(ListenerType::D2C_TalkGet, {this, [this] { ++chatLines; }});
    }

    void OnPlayer(const G2C_SyncPlayerData& record) { players.push_back(record.playerdata()); }

    void Play(double seconds) {
        for (const double end = clock.Seconds() + seconds; clock.Seconds() < end; Step()) {
            // Downloads take real time, not the test's, so they are finished before the clock
            // moves on.
            engine::Http::WaitUntilIdle();
            // The server does its work here alone; once it has been reset, the loop goes on with
            // just the client.
            if (server) server->Poll();
        }
    }

    Report Login() {
        Spawn<Model::Init>();
        // The start signal comes about a second after the download, so 1.2 seconds are enough for
        // both.
        Play(1.2);
        gate.OnLoginAsync(watcher.callback);
        Play(0.5);
        // Returns the first report since the fixture was made, and throws when the login has
        // reported nothing.
        return watcher.reports.at(0);
    }

    server::ServerOptions serverOptions{.dataFolder = folder.Path() / "server"};
    std::optional<server::Server> server;
    LoginHelper& gate = LoginHelper::ins;
    ServerGameConfig& flags = ServerGameConfig::ins;
    LoginWatcher watcher{ListenerType::NetDisconnect};
    std::vector<C_PlayerData> players;
    int chatLines = 0;
};

TEST_F(LoginHelperTest, TheStartSignalFollowsTheDownloadByASecond) {
    Spawn<Model::Init>();
    Play(0.9);
    EXPECT_EQ(ClientStaticConfig::Instance.value().GameServerAdress, server->RealmAddress());
    // The configuration has already arrived, but the signal is still held back.
    EXPECT_FALSE(Model::Init::m_init);
    Play(0.2);
    EXPECT_TRUE(Model::Init::m_init);
}

TEST_F(LoginHelperTest, WithoutTheDownloadThereIsNoStartSignal) {
    // Taken down before Init runs, so the download fails and the login has no realm address to go
    // to.
    server.reset();
    EXPECT_EQ(Login(), kFailed);
    EXPECT_FALSE(Model::Init::m_init);
}

TEST_F(LoginHelperTest, LogsInAndKeepsItsHeartbeat) {
    EXPECT_EQ(Login(), kLoggedIn);
    Play(150); // Longer than the gate bears with silence.
    EXPECT_EQ(watcher.losses, 0);
    EXPECT_GT(HeartBeatComponent::Ping, 0);
    EXPECT_TRUE(gate.checkNetWork(true));
    // A single player record shows that the session lasted without a new login.
    EXPECT_EQ(players.size(), 1u);
}

TEST_F(LoginHelperTest, NoticesASilentServerFiveSecondsIntoAHeartbeat) {
    Login();
    // Nobody polls the server now. A loss between 7.3 and 8 seconds fits a heartbeat sent 2.3 to 3
    // seconds in, plus five seconds of waiting.
    RunFor(7.3);
    EXPECT_EQ(watcher.losses, 0);
    RunFor(0.7);
    EXPECT_EQ(watcher.losses, 1);

    gate.Dispose(); // This ends the pending heartbeat, which is no second loss.
    RunFor(20);
    EXPECT_EQ(watcher.losses, 1);
}

TEST_F(LoginHelperTest, NoticesAKilledServerAndReturnsToARestartedOneAsTheSameAccount) {
    // The session is disposed as soon as its loss is reported, so the same loss is not counted
    // again.
    MsgListener::AddListener(ListenerType::NetDisconnect, {this, [this] { gate.Dispose(); }});
    Login();
    gate.sendPlayerName("Quill");
    Play(0.1);

    server.reset();
    Play(0.1);
    // Sending into the dead connection must not throw, and the name must not turn up after the
    // reconnect.
    gate.sendPlayerName("Lost"); // Before the heartbeat has noticed.
    Play(10);
    EXPECT_EQ(watcher.losses, 1);
    gate.OnReconnectLoginAsync(watcher.callback);
    Play(0.5);
    EXPECT_EQ(watcher.reports.back(), Report(LoginResult::ERROR, LoginType::ReconnectLogin, 0));

    // The same options mean the same data folder, from which the new server knows the account and
    // its name.
    server.emplace(serverOptions, clock);
    gate.OnReconnectLoginAsync(watcher.callback);
    Play(10);
    EXPECT_EQ(watcher.reports.back(), Report(LoginResult::OK, LoginType::ReconnectLogin, 0));
    EXPECT_EQ(players.at(1).accountid(), players[0].accountid());
    EXPECT_EQ(players[1].name(), "Quill");
    EXPECT_EQ(watcher.losses, 1);
}

TEST_F(LoginHelperTest, LoggingInAgainReplacesTheOldSessionQuietly) {
    int kicks = 0;
    MsgListener::AddListener(ListenerType::G2C_Actor_KickGamer_Ntt, {this, [&] { ++kicks; }});
    Login();
    gate.OnReconnectLoginAsync(watcher.callback);
    Play(0.03);
    // The first reconnect is still under way after 0.03 seconds. It is dropped without a report,
    // which leaves one for the login and one for this attempt.
    gate.OnReconnectLoginAsync(watcher.callback);
    Play(10);
    EXPECT_THAT(watcher.reports, ElementsAre(kLoggedIn, Report(LoginResult::OK, LoginType::ReconnectLogin, 0)));
    EXPECT_EQ(watcher.losses + kicks, 0);
}

TEST_F(LoginHelperTest, AnOldVersionIsRefusedWithMinusOne) {
    Model::DevConfig::Version = 1.01f;
    EXPECT_EQ(Login(), Report(LoginResult::ERROR, LoginType::Login, -1));
    // A refusal must clear both flags, as a set mConnecting would hold later requests back.
    EXPECT_FALSE(flags.mConnecting || flags.mLogin);
}

TEST_F(LoginHelperTest, AWrongPasswordFailsWithTheRealmsCodeAndWords) {
    options.settings.Set(protocol::kRealmPasswordSetting, "000000");
    // Restarted so that the client runs with the changed password.
    Restart();
    EXPECT_EQ(Login(), (Report{LoginResult::ERROR, LoginType::Login, protocol::kWrongRealmPassword}));
    EXPECT_THAT(gate.RefusalMessage(), HasSubstr("password"));
    EXPECT_FALSE(flags.mConnecting);
}

TEST_F(LoginHelperTest, GivesUpOnASilentRealmAfterTenSeconds) {
    ScriptedPeer realm([this] { Step(); });
    flags.mLoginIP = realm.Address();
    // Init is not spawned here, so the configuration it would have downloaded is put in place by
    // hand.
    ClientStaticConfig::Instance.emplace();
    gate.OnLoginAsync(watcher.callback);
    EXPECT_NE(realm.Next(), nullptr);
    RunFor(9.5);
    // The attempt is still open after 9.5 seconds and has been given up by 10.1.
    EXPECT_TRUE(flags.mConnecting);
    RunFor(0.6);
    EXPECT_THAT(watcher.reports, ElementsAre(kFailed));
    EXPECT_FALSE(flags.mConnecting);
    EXPECT_TRUE(realm.IsClosed(0));
}

TEST_F(LoginHelperTest, TheGuardHoldsRequestsBack) {
    Login();
    const auto chatArrives = [&] {
        // Reset first, so that a line from an earlier try does not count; a message that gets
        // through comes back from the server as a chat line.
        chatLines = 0;
        gate.sendChatMsg(0, "Honk", 0, 0);
        Play(0.1);
        return chatLines > 0;
    };
    // Flags are flipped one at a time and flipped back. The chat that arrives afterwards proves
    // that the flag alone had blocked it.
    for (bool* flag : {&flags.mRemoteMode, &flags.mReConnect, &flags.mConnecting, &flags.mStopServer}) {
        *flag = !*flag;
        EXPECT_FALSE(chatArrives());
        // Remote mode holds the chat back, yet this check still passes; with the other three flags
        // it fails.
        EXPECT_EQ(gate.checkNetWork(false), flag == &flags.mRemoteMode);
        *flag = !*flag;
        EXPECT_TRUE(chatArrives());
    }

    flags.mLogin = false;
    EXPECT_FALSE(chatArrives());
    EXPECT_FALSE(flags.mConnect);
    EXPECT_ANY_THROW(gate.GateSession());
    gate.MakeFriend(1); // Unguarded: it fails in the log alone.
}

// Whoever presses "Join" hears why nothing follows: a gate that cannot be reached, or a room that is not there.
TEST_F(LoginHelperTest, AJoinThatGoesNowhereSaysWhy) {
    // Static because the handler captures nothing and may outlive the test; cleared in case the
    // test is repeated in one process.
    static std::vector<std::string> notices;
    notices.clear();
    Toasts::PlugIn({.notice = [](std::string_view key) { notices.emplace_back(key); }});
    Login();
    flags.mReConnect = true;
    gate.JoinCustomGame(0x12345);
    Play(0.2);
    flags.mReConnect = false;
    gate.JoinCustomGame(0x12345);
    Play(0.2);
    // First the notice of the lost connection, to be tried again, then the server's answer that
    // the room does not exist.
    EXPECT_THAT(notices, ElementsAre("与服务器断开连接，请重试", "房间不存在"));
}

} // namespace
