/*
 * Tests one session's framing, calls and closing against a scripted peer, and the listeners that
 * receive its messages. A frame is a little-endian two-byte length, a two-byte opcode and a
 * protobuf body, and the length counts opcode and body. Replies find their call by rpcid, while
 * other messages go out through MsgListener, here to Departures. The peer steps frames while it
 * waits, so a session's work happens inside the peer's calls or an explicit Step.
 */
#include "engine/time/Time.h"
#include "net/ScriptedPeer.h"
#include "net/session/Session.h"
#include "protocol/Hex.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "support/LogCapture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Departures : engine::Trackable {
    Departures() { MsgListener::AddListener(ListenerType::MP2C_LeaveGame, {this, &Departures::OnLeave}); }
    void OnLeave(const MP2C_LeaveGame& leave) {
        // An empty body decodes to account 0, which gives the tests an easy way to make a listener
        // throw.
        if (leave.accountid() == 0) throw std::runtime_error("nobody left");
        accounts.push_back(leave.accountid());
    }
    std::vector<int64_t> accounts;
};

class SessionTest : public RuntimeTest {
protected:
    /// A call that has reached the peer.
    engine::Future<G2C_HeartBeat> Call(double deadline = Session::kNever) {
        auto call = session->Call<G2C_HeartBeat>(C2G_HeartBeat(), deadline);
        // Kept for Answer, which therefore always replies to the latest call.
        rpcId = peer.Expect<C2G_HeartBeat>().rpcid();
        return call;
    }

    // The reply type is free, so a test can send the wrong message under the right rpcid.
    template <class Reply>
    void Answer(int error = 0) {
        Reply reply;
        reply.set_rpcid(rpcId);
        reply.set_error(error);
        peer.Send(reply);
    }

    /// None when the call has not failed.
    static std::optional<int> ErrorOf(const engine::Future<G2C_HeartBeat>& call) {
        try {
            // None stands both for a call that is still waiting and for one that succeeded.
            if (call.IsDone()) call.Result();
        } catch (const CallError& error) {
            return error.error;
        }
        return std::nullopt;
    }

    ScriptedPeer peer{[this] { Step(); }};
    std::shared_ptr<Session> session = Session::Open(peer.Address());
    Departures departures;
    LogCapture log;
    int rpcId = 0;
};

TEST_F(SessionTest, CallsOfAllSessionsCountFromOne) {
    Call();
    EXPECT_EQ(rpcId, 1);
    session = Session::Open(peer.Address());
    Call();
    // The counter is shared by sessions: a new one goes on with 2 instead of starting over.
    EXPECT_EQ(rpcId, 2);
}

TEST_F(SessionTest, DeliversSplitAndJoinedFramesAndIgnoresUnhandledOnes) {
    const auto call = Call();
    // In "04 00 87 00 08 01" the length is 4, the opcode 0x87 and the body account 1. The frame
    // with 0xCE has no listener, and the last 04 already begins a frame that the next two writes
    // complete.
    peer.SendBytes(Bytes("04 00 87 00 08 01  04 00 CE 00 08 05  04 00 87 00 08 02  04"));
    peer.SendBytes(Bytes("00 87"));
    EXPECT_THAT(departures.accounts, ElementsAre(1, 2));
    peer.SendBytes(Bytes("00 08 03"));
    EXPECT_THAT(departures.accounts, ElementsAre(1, 2, 3));

    Answer<G2C_HeartBeat>();
    EXPECT_EQ(call.Result().rpcid(), rpcId);
    // The message without a listener is logged by name and the frames after it are still read;
    // heartbeats stay out of the log.
    EXPECT_THAT(log.Lines(), Contains("G2C_MatchingGamerChange_Ntt"));
    EXPECT_THAT(log.Lines(), Not(Contains("G2C_HeartBeat")));
}

TEST_F(SessionTest, AnErrorUpTo200000FailsTheCallAndAHigherOneIsAReply) {
    for (const int error : {-1, 1, 200'000}) {
        const auto call = Call();
        Answer<G2C_HeartBeat>(error);
        EXPECT_EQ(ErrorOf(call), error);
    }
    const auto call = Call();
    Answer<G2C_HeartBeat>(200'001);
    // Above 200000 the number belongs to the reply, which the caller has to inspect.
    EXPECT_EQ(call.Result().error(), 200'001);

    const auto mismatched = Call();
    Answer<R2C_Login>();
    EXPECT_EQ(ErrorOf(mismatched), CallError::kWrongReply);
}

TEST_F(SessionTest, ALateReplyIsLoggedWithoutItsContents) {
    // The deadline is a point on the engine's clock, not a duration.
    const auto call = Call(engine::Time::RealNow() + 1);
    RunFor(1);
    EXPECT_EQ(ErrorOf(call), CallError::kTimedOut);

    R2C_Login late;
    late.set_rpcid(rpcId);
    late.set_key(987654321);
    peer.Send(late);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("not found rpc, response message: R2C_Login")));
    // The log names the late message, but must not reveal the key inside it.
    EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("987654321"))));
    EXPECT_FALSE(session->IsDisposed());
}

TEST_F(SessionTest, ABadFrameClosesTheSessionAndFailsItsCalls) {
    // An opcode nobody knows, a field without its value, and a length too small for the opcode
    // itself.
    for (const auto& [hex, line] : {std::pair{"02 00 07 00", "opcode: 7 1 "},
                                    {"03 00 87 00 08", "opcode: 135 1 "},
                                    {"01 00", "recv packet size error:, 可能是外网探测端口: 1"}}) {
        session = Session::Open(peer.Address());
        const auto call = Call();
        // A good frame follows directly. It must not be delivered, as everything after a bad frame
        // is dropped.
        peer.SendBytes(Bytes(hex) + Bytes("04 00 87 00 08 01"));
        EXPECT_EQ(ErrorOf(call), CallError::kBadFrame) << hex;
        EXPECT_THAT(log.Lines(), Contains(HasSubstr(line)));
    }
    EXPECT_THAT(departures.accounts, ElementsAre());
    EXPECT_THAT([&] { session->Send(C2MP_LeaveGame()); }, testing::ThrowsMessage<CallError>("session已经被Dispose了"));
}

TEST_F(SessionTest, AnOversizedMessageFailsAloneAndWritesNothing) {
    MPC2C_Brocast huge;
    // More than the 65535 that a two-byte length can express.
    huge.set_info(std::string(70'000, 'x'));
    EXPECT_THROW(session->Send(huge), std::length_error);
    // This call still arrives intact, so the failed message left no partial frame in the stream.
    Call();
}

TEST_F(SessionTest, ThePeersLastWordsArriveBeforeTheLoss) {
    const auto call = Call();
    MP2C_LeaveGame leave;
    leave.set_accountid(5);
    peer.Socket().Queue(leave);
    peer.Socket().Flush();
    peer.Socket().Close();
    // Message and close are both waiting when this single frame runs; the data has to be read
    // before the loss is reported.
    Step();
    EXPECT_THAT(departures.accounts, ElementsAre(5));
    EXPECT_EQ(ErrorOf(call), CallError::kConnectionLost);
}

TEST_F(SessionTest, AListenerMayThrowOrEndTheSession) {
    const auto call = Call();
    expectedErrors = 1;
    // Emptying the fixture's pointer first means the session loses its outside owner while it is
    // still delivering, and must survive that until Dispose returns.
    MsgListener::AddListener(ListenerType::MP2C_LeaveGame,
                             {&departures, [&] { std::exchange(session, {})->Dispose(); }});
    peer.SendBytes(Bytes("02 00 87 00  04 00 87 00 08 01  04 00 87 00 08 02"));
    // The empty first frame makes Departures throw, which also keeps the second listener from
    // running. Account 1 is then recorded before the session ends, and account 2 is never
    // delivered.
    EXPECT_THAT(departures.accounts, ElementsAre(1));
    EXPECT_EQ(ErrorOf(call), CallError::kDisposed);
}

TEST(MsgListener, ListenersAreRemovedByObjectAndOperation) {
    Departures first;
    Departures second;
    // Both objects registered the same method, so the object decides which listener goes.
    MsgListener::RemoveListener(ListenerType::MP2C_LeaveGame, {&first, &Departures::OnLeave});
    MP2C_LeaveGame leave;
    leave.set_accountid(4);
    MsgListener::Send(leave);
    EXPECT_THAT(first.accounts, ElementsAre());
    EXPECT_THAT(second.accounts, ElementsAre(4));
    // Nothing was ever added for this type, and removing from it is an error rather than a no-op.
    EXPECT_THAT([&] { MsgListener::RemoveListener(ListenerType::MP2C_SyncVehicle, {&first, &Departures::OnLeave}); },
                testing::ThrowsMessage<std::logic_error>("移除监听错误：MP2C_SyncVehicle没有时间码"));
}

} // namespace
