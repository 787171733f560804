/*
 * Plays the match server by hand to test how the client enters, leaves, reconnects to and loses a
 * match. Waiting on the peer runs Frame, so client and peer advance together on the test's clock.
 * The watcher collects login reports and counts lost connections. The peer numbers its connections
 * from 0 in the order they were opened.
 */
#include "net/ScriptedPeer.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/Match.pb.h"

using testing::ElementsAre;
using Report = LoginWatcher::Report;

namespace {

class BattleServerHelperTest : public RuntimeTest {
protected:
    void Enter(int64_t realmId = 7, int result = 0) {
        battle.OnConnectAsync(peer.Address(), realmId, watcher.callback);
        MP2C_EnterMapAck ack;
        ack.set_result(result);
        // Answering steps frames until the request has arrived; a result other than 0 refuses the
        // entry.
        EXPECT_EQ(peer.Answer<C2MP_EnterMapReq>(ack).realmid(), realmId);
    }

    void Frame() {
        Step();
        // Update runs just while a match is joined, after the frame's own work.
        if (battle.mLogin) battle.Update();
    }

    void Play(double seconds) {
        for (const double end = clock.Seconds() + seconds; clock.Seconds() < end;) Frame();
    }

    BattleServerHelper& battle = BattleServerHelper::ins;
    ScriptedPeer peer{[this] { Frame(); }};
    LoginWatcher watcher{ListenerType::BattleNetDisconnect};
};

TEST_F(BattleServerHelperTest, SendsOnlyOnceEnteredAndLeavesWithoutWaitingForAFrame) {
    // Without a session these two calls must do nothing, and must not throw either.
    battle.sendLoadSceneOver(1);
    battle.LeaveGame();
    Enter();
    EXPECT_THAT(watcher.reports, ElementsAre(Report(LoginResult::OK, LoginType::Login, 0)));

    battle.SendBrocastMsg(300, std::string("\0\1", 2), ChannelType::ToServer);
    battle.SendPlayerStatus(300, {1, 2, 3}, 4);
    // Both messages are still queued, because no frame has run since they were sent.
    EXPECT_EQ(peer.Next(0), nullptr);
    battle.LeaveGame();
    // Disposing writes out what is queued, so all three messages arrive in order without another
    // frame.
    battle.Dispose();
    EXPECT_EQ(peer.Expect<MPC2C_Brocast>(0).ShortDebugString(), R"(accountID: 300 channel: 2 info: "\000\001")");
    EXPECT_EQ(peer.Expect<C2MP_SyncPR>(0).ShortDebugString(), "accountID: 300 data { x: 1 y: 2 z: 3 bits: 4 }");
    peer.Expect<C2MP_LeaveGame>(0);
}

TEST_F(BattleServerHelperTest, ARefusedOrUnansweredEntryFailsAndIsClosed) {
    Enter(7, -2);
    battle.OnReconnectLoginAsync(watcher.callback);
    peer.Expect<C2MP_ReConnnectReq>();
    Play(10);
    // No frame runs before the check below, so this address is refused at once and without a third
    // connection.
    battle.OnConnectAsync("example.org:80", 8, watcher.callback);

    EXPECT_THAT(watcher.reports, ElementsAre(Report(LoginResult::ERROR, LoginType::Login, -2),
                                             Report(LoginResult::ERROR, LoginType::ReconnectLogin, 0),
                                             Report(LoginResult::ERROR, LoginType::Login, 0)));
    EXPECT_TRUE(peer.IsClosed(0) && peer.IsClosed(1));
    EXPECT_FALSE(battle.mConnecting || battle.checkNetWork(true));
}

TEST_F(BattleServerHelperTest, TheNextMatchReplacesTheSessionQuietly) {
    Enter(7);
    peer.Expect<C2MP_HeartBeatReq>();
    Enter(8);
    EXPECT_TRUE(peer.IsClosed(0));

    battle.OnReconnectLoginAsync(watcher.callback);
    // The reconnect is given no realm; it has to remember the 8 of the latest entry.
    EXPECT_EQ(peer.Answer<C2MP_ReConnnectReq>(MP2C_ReConnnectAck()).realmid(), 8);
    EXPECT_TRUE(peer.IsClosed(1));
    EXPECT_TRUE(battle.checkNetWork(true));

    peer.Expect<C2MP_HeartBeatReq>();
    battle.Dispose();
    EXPECT_EQ(watcher.losses, 0);
}

TEST_F(BattleServerHelperTest, MeasuresPingAndReportsEveryFiveSecondsOfSilence) {
    Enter();
    MP2C_HeartBeatAck ack;
    ack.set_rpcid(peer.Expect<C2MP_HeartBeatReq>().rpcid());
    // Together with the two frames that pass around it, the round trip takes 42.6 ms, of which
    // Ping keeps the whole 42.
    clock.Advance(0.0426 - 2 * kFrame);
    peer.Send(ack);
    EXPECT_EQ(battle.Ping, 42);

    peer.Expect<C2MP_HeartBeatReq>();
    Play(4.8);
    EXPECT_EQ(watcher.losses, 0);
    // The silence now lasts 5.2 seconds, past the first limit of five; five more seconds bring the
    // second report.
    Play(0.4);
    EXPECT_EQ(watcher.losses, 1);
    Play(5);
    EXPECT_EQ(watcher.losses, 2);
}

TEST_F(BattleServerHelperTest, NoticesALostConnectionAtItsHeartbeat) {
    Enter();
    peer.Socket().Close();
    Play(3.2);
    EXPECT_EQ(watcher.losses, 1);
    // With the connection lost, the call has to fail rather than wait for a reply.
    EXPECT_ANY_THROW(battle.StartCunstomGame().Result());
}

} // namespace
