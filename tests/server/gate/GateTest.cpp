/*
 * Follows clients through login and beyond: the realm answers with an address and a key, and the
 * gate at that address opens for the key. The tests check who is refused, closed or dropped on the
 * way, what an account keeps over a restart, and that one connection's trouble leaves the others
 * alone. Time limits are passed by advancing the clock instead of waiting. Tests that need other
 * limits set them in `options` and restart before their clients connect.
 */
#include <sys/socket.h>

#include "protocol/Hex.h"
#include "protocol/Rooms.pb.h"
#include "server/ServerTest.h"
#include "server/gate/Gate.h"
#include "server/match/Room.h"
#include "server/realm/LoginKeys.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"

namespace {

class GateTest : public ServerTest {
protected:
    // Spends the key if it is good. Await throws when no answer comes, and the catch then insists
    // that the gate closed the connection, so a gate that merely stays silent fails the test.
    bool Opens(const R2C_Login& pass) {
        TestClient client = Connect(pass.address());
        C2G_LoginGate login;
        login.set_key(pass.key());
        client.Send(login);
        try {
            return client.Await<G2C_LoginGate>().userid() > 0;
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(client.IsClosed());
            return false;
        }
    }

    static void Rename(TestClient& client, const std::string& name) {
        C2G_Rename rename;
        rename.set_name(name);
        client.Send(rename);
        client.Sync();
    }
};

TEST_F(GateTest, TheRealmRefusesInTheResultAndGivesNothingAway) {
    // `spoil` makes one field of a good login wrong. The reason for the refusal shows in the
    // result alone, with no key and no address beside it.
    const auto refusal = [&](auto spoil) {
        C2R_Login login = TestClient::LoginOf("device");
        spoil(login);
        const R2C_Login reply = Ask(login);
        EXPECT_EQ(reply.error(), 0);
        EXPECT_EQ(reply.key(), 0);
        EXPECT_EQ(reply.address(), "");
        return reply.result();
    };
    // A wrong version has -1 to itself; the refusals below, for the password and the account, are
    // lower.
    EXPECT_EQ(refusal([](auto& login) { login.set_devversion(1.01f); }), -1);
    EXPECT_LT(refusal([](auto& login) { login.set_password("000000"); }), -1);
    EXPECT_LT(refusal([](auto& login) { login.clear_password(); }), -1);
    EXPECT_LT(refusal([](auto& login) { login.clear_account(); }), -1);
}

TEST_F(GateTest, AKeyOpensOnceAndExpires) {
    R2C_Login pass = Ask(TestClient::LoginOf("device"));
    EXPECT_TRUE(Opens(pass));
    EXPECT_FALSE(Opens(pass));
    // No key of 0 is ever accepted, so a login that leaves the field unset opens nothing.
    pass.set_key(0);
    EXPECT_FALSE(Opens(pass));

    // Needs a fresh key, since the first is already spent and would be refused whatever its age.
    pass = Ask(TestClient::LoginOf("device"));
    clock.Advance(server::LoginKeys::kLifeSeconds + 1);
    EXPECT_FALSE(Opens(pass));
}

TEST_F(GateTest, AStrangerMayOnlyLogInAndNotDawdle) {
    const std::string gate = Ask(TestClient::LoginOf("device")).address();
    // The realm and the gate each have to close on a message that comes before a login, without
    // answering it.
    for (const std::string& address : {gate, server->RealmAddress()}) {
        TestClient forward = Connect(address);
        forward.Send(C2G_HeartBeat());
        EXPECT_TRUE(forward.AwaitClose());
        EXPECT_FALSE(forward.Take<G2C_HeartBeat>());
    }

    TestClient silent = Connect(gate);
    TestClient player = Login("player");
    clock.Advance(server::ServerLimits().admissionSeconds + 1);
    EXPECT_TRUE(silent.AwaitClose());
    // Shows that the limit on admission no longer concerns a player who is in. It also breaks the
    // player's silence, so the next advance is measured from here.
    player.Sync();

    clock.Advance(server::Gate::kMaxSilenceSeconds + 1);
    EXPECT_TRUE(player.AwaitClose());
}

TEST_F(GateTest, ALoginBringsTheRecordsOnce) {
    TestClient client = Login("device");
    EXPECT_GT(client.id, 255);
    EXPECT_EQ(client.player.playerdata().accountid(), client.id);
    EXPECT_EQ(client.player.playerdata().name(), options.settings.Get(protocol::kPlaceholderNameSetting));
    EXPECT_EQ(client.player.servertime(), clock.UnixMillis());
    EXPECT_TRUE(client.Await<G2C_SyncRankData>().has_rankdata());
    EXPECT_EQ(client.Await<G2C_SyncBattleData>().battledata().accountid(), client.id);

    Rename(client, "Quill");
    // A rename does not send the player's record a second time.
    EXPECT_FALSE(client.Take<G2C_SyncPlayerData>());
}

TEST_F(GateTest, AnAccountOutlastsARestartAndItsDeviceIdIsNotStored) {
    // The quote and the SQL have to come back letter for letter, which they do only if the name
    // never becomes part of a statement.
    const std::string name = "x'); DROP TABLE a;--";
    TestClient client = Login("secret-device-id");
    C2G_ChangeAvatar avatar;
    avatar.set_avatarid(7);
    client.Send(avatar);
    C2G_Feedback_Ntt feedback;
    feedback.set_suggestion("More geese");
    client.Send(feedback);
    Rename(client, name);
    // A name of nothing but white space is ignored, so the one before it is expected after the
    // restart.
    Rename(client, " \n");
    const std::string realm = server->RealmAddress();

    Restart();
    EXPECT_EQ(server->RealmAddress(), realm);
    // Another device logs in first, so ids that began anew after a restart would show up here as a
    // repeat.
    EXPECT_NE(Login("another").id, client.id);
    const C_PlayerData again = Login("secret-device-id").player.playerdata();
    EXPECT_EQ(again.accountid(), client.id);
    EXPECT_EQ(again.name(), name);
    EXPECT_EQ(again.avatarid(), 7);

    // Searches the raw bytes of each file in the data folder, so the id would be found in any
    // table or log that held it as plain text.
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        EXPECT_EQ(engine::ReadFile(file)->find("secret-device-id"), std::string::npos);
    }
    server::Database database(options.dataFolder);
    EXPECT_TRUE(
        database.Query("SELECT 1 FROM feedback WHERE account = ? AND suggestion = 'More geese'", client.id).Step());
}

TEST_F(GateTest, ALongNameIsCutBetweenCharacters) {
    TestClient client = Login("device");
    // Leaves room for one more unit, while a duck takes two in UTF-16 and four bytes in UTF-8. The
    // name has to end before the duck and not inside it.
    const std::string fitting(server::Gate::kMaxNameLength - 1, 'a');
    Rename(client, fitting + "🦆🦆");
    EXPECT_EQ(Login("device").player.playerdata().name(), fitting);
}

TEST_F(GateTest, ASecondLoginKicksAndClosesTheFirst) {
    TestClient first = Login("device");
    TestClient second = Login("device");
    EXPECT_EQ(second.id, first.id);
    EXPECT_TRUE(first.AwaitClose());
    // The notice has to be sent before the close, or the first client could not tell a kick from a
    // lost connection.
    EXPECT_TRUE(first.Take<G2C_Actor_KickGamer_Ntt>());

    C2G_TalkTo talk;
    talk.set_words("still here");
    second.Send(talk);
    // The end of the first connection must not mark the account offline, as the second still holds
    // it.
    EXPECT_EQ(second.Await<D2C_TalkGet>().sender().playerstate(), 100);
}

TEST_F(GateTest, ABadFrameCostsThatConnectionOnly) {
    TestClient bystander = Login("bystander");
    for (const char* hex : {"00 00", "02 00 FF FF", "03 00 6B 00 0A"}) {
        TestClient vandal = Login("vandal");
        const std::string bytes = Bytes(hex);
        // Written straight to the socket, because the client's own Send would frame the bytes
        // properly.
        send(vandal.Handle(), bytes.data(), bytes.size(), 0);
        EXPECT_TRUE(vandal.AwaitClose()) << hex;
    }
    bystander.Send(C2G_SyncLocalGameState()); // Known, but not served.
    bystander.Sync();
}

TEST_F(GateTest, APeerThatStopsReadingWhatItAskedForIsDropped) {
    // Lifts the limit on searches out of the way, so that unread answers are what ends the
    // connection.
    options.limits.AllowanceOf(server::RequestKind::C2G_SearchPlayerReq) = {{1e9, 1}, {1e9, 1}};
    Restart();
    TestClient deaf = Login("deaf");
    TestClient watcher = Login("watcher");
    C2G_MakeFriendReq follow;
    follow.set_targetaccountid(watcher.id);
    // The follow makes the watcher one who is told when the deaf client goes offline.
    deaf.Call<G2C_MakeFriendAck>(follow);

    // It asks and asks, and reads none of the long answers.
    const std::string name(server::Gate::kMaxNameLength, 'n');
    server::Database database(options.dataFolder);
    server::Accounts accounts(database);
    // Enough accounts with names of full length to fill each answer.
    for (int i = 0; i < server::Friends::kMaxResults; ++i) accounts.OfDevice(std::to_string(i), name);
    C2G_SearchPlayerReq search;
    search.set_name(name);
    std::optional<D2C_SyncFriendPlayerState> news;
    for (int round = 0; round < 1000 && !news; ++round) {
        for (int i = 0; i < 100; ++i) deaf.Send(search);
        // Gives the server a turn after each hundred requests. The loop ends as soon as the news
        // is in, and gives up after 100,000 requests.
        watcher.Sync();
        news = watcher.Take<D2C_SyncFriendPlayerState>();
    }
    ASSERT_TRUE(news);
    EXPECT_EQ(news->accountid(), deaf.id);
    EXPECT_EQ(news->playerstate(), -1);
}

TEST_F(GateTest, CodesThatFindNoRoomRunOutForTheAccountAndForItsAddress) {
    // Five failures in 3600 seconds, counted once for the account and once for the address.
    options.limits.AllowanceOf(server::RequestKind::FailedJoin) = {{5, 3600}, {5, 3600}};
    Restart();
    const auto from = [&](const std::string& device, std::string_view host) {
        return TestClient::LoggedIn(server->RealmAddress(), pump, device, host);
    };
    TestClient host = from("host", "127.0.0.3");
    host.Send(C2G_CreateCustomGame());
    host.Sync();
    const int64_t room = server->RoomOf(host.id)->Id();
    const auto join = [](TestClient& client, int64_t code) {
        C2G_JoinCustomGameReq request;
        request.set_gameroomid(code);
        return client.Call<G2C_JoinCustomGameAck>(request).result();
    };

    TestClient scanner = from("scanner", "127.0.0.1");
    // No room has these codes. The five misses use up both the account's allowance and that of
    // 127.0.0.1.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(join(scanner, room + i), -1);
    EXPECT_EQ(join(scanner, room), -1) << "a right code no longer helps";
    TestClient accomplice = from("accomplice", "127.0.0.1");
    EXPECT_EQ(join(accomplice, room), -1) << "nor another account at that address";
    scanner = from("scanner", "127.0.0.4");
    // The device id keeps it the same account, so only the address is fresh here.
    EXPECT_EQ(join(scanner, room), -1) << "nor that account at another address";

    TestClient guest = from("guest", "127.0.0.2");
    // A miss followed by a success shows that a guest at another address still has an allowance of
    // its own.
    EXPECT_EQ(join(guest, room + 1), -1);
    EXPECT_EQ(join(guest, room), 0);
    clock.Advance(3600);
    // The full period restores the address, so the accomplice who was refused above now gets in.
    EXPECT_EQ(join(accomplice, room), 0);
}

TEST_F(GateTest, APortHoldsAHundredFullRooms) {
    constexpr int kPeople = 1000;
    // The whole crowd and the latecomer share one address, so the limit per address must not be
    // what stops them.
    options.limits.connectionsPerAddress = kPeople + 1;
    Restart();
    std::vector<TestClient> crowd;
    for (int i = 0; i < kPeople; ++i) {
        crowd.push_back(Connect(server->RealmAddress()));
        // The server has to accept now and then, or the connections waiting in the listening
        // socket's queue would overflow it.
        if (i % 50 == 0) pump();
    }
    for (int i = 0; i < 10; ++i) pump();
    TestClient latecomer = Login("latecomer");
    latecomer.Sync();
    // The oldest connection is still there, so the latecomer was not let in at its expense.
    EXPECT_FALSE(crowd.front().IsClosed());
}

} // namespace
