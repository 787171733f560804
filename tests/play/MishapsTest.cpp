#include <csignal>

#include <nlohmann/json.hpp>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/progress/LocalDB.h"
#include "engine/Application.h"
#include "match/meeting/Discuss.h"
#include "protocol/Match.pb.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "server/match/Room.h"
#include "support/ChildProcess.h"
#include "support/Lobby.h"
#include "support/MeetingTest.h"

namespace {

/// What a player may meet through no fault of the game: a dead server, a killed client, a neighbour who goes.
class Mishaps : public MeetingTest {};

/// A server on the data of the one that died, polled in each of the game's frames.
struct RestartedServer : engine::Trackable {
    explicit RestartedServer(const std::filesystem::path& data) : server({.dataFolder = data, .seed = 2}, clock) {
        engine::Application::OnPoll().Add(this, &RestartedServer::Poll);
    }
    void Poll() {
        clock.Advance(1.0 / 60);
        server.Poll();
    }

    engine::ManualClock clock;
    server::Server server;
};

TEST_F(Mishaps, AServerThatDiesInAMeetingIsSaidAndOnceItIsBackTheLobbyStartsAnotherMatch) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    const int64_t account = Me()->AccountId();
    BotCallsMeeting(3);
    client->StopLocalServer();
    driver.Wait("UIToast");
    driver.Run(0.5);
    Snapshot("lost");
    driver.Click("BtnOk");
    WaitForScene("GameLogin");

    driver.Wait("UIToast");
    driver.Run(0.5);
    Snapshot("lost-lobby");
    const RestartedServer restarted(options.dataFolder / "server");
    driver.Click("BtnOk");
    driver.Run(2);
    StartQuickMatch();
    WaitForPlay();
    EXPECT_EQ(Me()->AccountId(), account);
    const Vec2 spawn = Me()->Feet();
    Walk({1, 0}, 0.2);
    EXPECT_NE(Me()->Feet(), spawn);
}

TEST_F(Mishaps, AClientKilledAtAnyMomentKeepsItsGoldAndItsAccount) {
    const std::string video[] = {"wait gamelogin",   "run 2",  "click UI_ADGold/Button_get", "wait AdvertDone",
                                 "click AdvertDone", "run 0.1"};
    const std::string rest[] = {"run 1", "click StartClassic", "run 0.4", "click MatchBtn", "run 60"};
    // The game is some way into the commands that it was given but has not answered.
    const auto killAfter = [&](size_t answers) {
        ChildProcess game({ChildProcess::Built("quillmoor-drive"), "--data-dir", folder.Path()});
        for (const std::string& command : video) game.WriteLine(command);
        for (const std::string& command : rest) game.WriteLine(command);
        for (size_t i = 0; i < answers; ++i) {
            const auto answer = nlohmann::json::parse(game.ReadLine());
            if (i < std::size(video)) EXPECT_EQ(answer["ok"], true) << answer;
        }
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), -SIGKILL);
    };
    for (const size_t answers : {size_t{0}, std::size(video), size_t{1}, std::size(video) + std::size(rest) - 1}) {
        killAfter(answers);
    }

    options.deviceId.clear(); // The one that the killed games made.
    options.startTime.reset();
    Launch();
    Lobby::Arrive(driver);
    EXPECT_GE(LocalDB::GetRewardVideoCount(), 2);
    EXPECT_GE(LocalDB::GetGold(), 2 * ConfigDyncmicClient::ins.ADGoldPrice);
    const auto newcomer = TestClient::LoggedIn(client->LocalServer().RealmAddress(), [&] { client->Step(); }, "new");
    EXPECT_EQ(PlayerDataManager::ins->roleData.AccountID, newcomer.id - 1) << "the server knows one earlier account";
}

TEST_F(Mishaps, ANewAccountThatTheServerRefusesIsToldWithItsReasonAndTriedAgain) {
    options.settings["NewAccount"] = "- 1/3600";
    Launch();
    // Somebody else on this network has just made the hour's one new account.
    TestClient::LoggedIn(client->LocalServer().RealmAddress(), [&] { client->Step(); }, "neighbour");

    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.Wait("UIToast");
        driver.Run(0.5);
        const std::string notice = Driver::TextOf("UIToast");
        EXPECT_THAT(notice, testing::HasSubstr("Disconnected from the server. Please try again"));
        EXPECT_THAT(notice, testing::HasSubstr("Too many new players came from your network. Try again in an hour."));
        Snapshot("new-account-refused");
        driver.Click("BtnOk");
        driver.Run(1);
    }
    EXPECT_FALSE(ServerGameConfig::ins.mLogin);
}

/// A second person sits in the match, and goes with a word or without.
class Leavers : public Mishaps, public testing::WithParamInterface<bool> {};

TEST_P(Leavers, TheVoteDoesNotWaitForSomebodyWhoHasGone) {
    options.deal = "NoOccupation,NoOccupation,Duck";
    options.idleBots = true;
    EnterLobby();
    Lobby::Arrive(driver);
    const TestClient::Pump step = [&] { client->Step(); };
    TestClient gate = TestClient::LoggedIn(client->LocalServer().RealmAddress(), step, "leaver");
    Lobby::PressClassic(driver);
    driver.Run(1.1); // The search asks at its first tick.
    gate.Send(C2G_StartPreCreateGameMatch());
    const auto ticket = gate.Await<MP2C_SyncMapServer>();
    TestClient match(ticket.mapadress(), step);
    C2MP_EnterMapReq entry;
    entry.set_realmid(ticket.realmid());
    match.Call<MP2C_EnterMapAck>(entry);
    match.Send(C2MP_LoadSceneOver());
    WaitForPlay();
    ASSERT_TRUE(ServerState().Find(gate.id));

    BotCallsMeeting(3);
    WaitForVote();
    Vote(kSkip);
    BotsVote({2, 3, 4, 5, 6, 7, 8, 9}, kSkip);
    ASSERT_EQ(Meeting().curState, DiscussState::Vote);

    if (GetParam()) match.Send(C2MP_LeaveGame());
    match.Close();
    // A connection that merely drops is given ten seconds to come back.
    WaitUntil("the result", [] { return Meeting().curState != DiscussState::Vote; }, GetParam() ? 1 : 11);
    WaitForAdjournment();
    EXPECT_TRUE(Player().canMove);
}

INSTANTIATE_TEST_SUITE_P(Mishaps, Leavers, testing::Bool());

} // namespace
