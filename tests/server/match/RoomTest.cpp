/*
 * Runs a real server in the test's own process and checks its match rooms through clients that log
 * in, queue or open a custom room, and then play. Time comes from a manual clock that only the
 * fixture's Wait moves, so the server sees no time pass between two waits. Clients share one pump
 * that polls the server, and so the tests need no second thread. A test starts the server first,
 * logs people in, brings them into a room and then compares what each client received with the
 * server's own match state, which it reads directly.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "protocol/MapDraw.h"
#include "protocol/Match.pb.h"
#include "server/Person.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "server/match/Room.h"
#include "server/transport/Connection.h"

namespace server {
namespace {

using enum BrocastType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ne;
using testing::Not;

// The clock is declared before the server and so outlives it. The pump dereferences the server,
// which is empty until Serve has run, so Serve must come before a login or a wait. People are
// locals of each test and are gone before the fixture's members are.
class RoomTest : public testing::Test {
protected:
    void Serve(ServerOptions options = {.seed = 1, .idleBots = true}) { server.emplace(std::move(options), clock); }

    Person LogIn(const std::string& device) { return {TestClient::LoggedIn(server->RealmAddress(), pump, device)}; }

    // Time moves in steps of a quarter second with one poll after each, so the server sees a
    // steady flow and no single jump. A length between steps is rounded up: Wait(1.25) takes five
    // steps, Wait(0.3) takes two and so lasts half a second.
    void Wait(double seconds) {
        for (int i = 0; i < seconds * 4; ++i) {
            clock.Advance(0.25);
            server->Poll();
        }
    }

    // Sends the request without expecting an answer of its own. The Sync after it lets the server
    // handle the request before the test moves the clock. The hat is a marker that a test can look
    // for in the roster.
    static void Queue(Person& person, GameMode mode = GameMode::Classic) {
        C2G_StartPreCreateGameMatch request;
        request.mutable_config()->set_gamemode(static_cast<int32_t>(mode));
        request.mutable_bundle()->set_hat(3);
        person.gate.Send(request);
        person.gate.Sync();
    }

    // Entering and reconnecting differ only in their message types, so both go through here. The
    // address comes from the person's stored ticket, which must be set already, while the id is
    // passed apart from it so that a test can offer a wrong one. Returns 0 when the server
    // accepts.
    template <class Request = C2MP_EnterMapReq, class Ack = MP2C_EnterMapAck>
    int Connect(Person& person, int64_t ticket) {
        // Replaces an earlier match connection, if there is one, so a second call drops the old
        // line before it asks again.
        person.match.emplace(person.ticket.mapadress(), pump);
        Request request;
        request.set_realmid(ticket);
        return person.match->Call<Ack>(request).result();
    }

    // Follows the order in which the server speaks: the ticket arrives on the gate, and the roster
    // and the map on the match connection it leads to. The person is not loaded yet; the caller
    // decides when to call Load. A failed ASSERT leaves only this helper, and the test itself goes
    // on.
    void Enter(Person& person) {
        person.ticket = person.gate.Await<MP2C_SyncMapServer>();
        ASSERT_EQ(Connect(person, person.ticket.realmid()), 0);
        person.roster = person.match->Await<MP2C_FirstEnterMap>();
        person.change = person.match->Await<MP2C_MapChange>();
    }

    void Create(Person& person) {
        person.gate.Send(C2G_CreateCustomGame());
        person.gate.Sync();
        Wait(1);
        Enter(person);
        person.Load();
    }

    static int Join(Person& person, int64_t room) {
        C2G_JoinCustomGameReq request;
        request.set_gameroomid(room);
        return person.gate.Call<G2C_JoinCustomGameAck>(request).result();
    }

    static int Start(Person& person) {
        return person.match->Call<MP2C_StartCustomGameAck>(C2MP_StartCustomGameReq()).result();
    }

    // Takes messages of one type until none is left, so it empties that queue as well as counting
    // it. A second call counts only what came since.
    template <class Message>
    static int Count(TestClient& client) {
        int count = 0;
        while (client.Take<Message>()) ++count;
        return count;
    }

    /// Sends `copies` of the request at once, as a flood would, and reads the answers so that the sender is no reader
    /// that lags.
    template <class Ack>
    void Flood(Person& sender, const NetMessage& request, int copies) {
        // The copies go out in batches with the answers read in between: 5000 copies make ten
        // batches, and 250 make a single short one. The clock stands still throughout, so no
        // allowance refills during a flood.
        constexpr int kBatch = 500;
        for (int sent = 0; sent < copies; sent += kBatch) {
            for (int i = 0; i < std::min(kBatch, copies - sent); ++i) sender.match->Send(request);
            server->Poll();
            Count<Ack>(*sender.match);
        }
        sender.Sync();
    }

    engine::ManualClock clock;
    std::optional<Server> server;
    TestClient::Pump pump = [this] { server->Poll(); };
};

TEST_F(RoomTest, AQuickMatchFillsWithBotsAndPlaysToTheResultAndAgain) {
    // Idle bots are not asked for here, since this match must be played to its end by the bots
    // themselves.
    Serve({.seed = 1, .map = E_MapType::Planet, .deal = ParseRoles("Sheriff")});
    Person ann = LogIn("ann");
    Queue(ann);
    Wait(3);
    Enter(ann);
    // Sets drop duplicates, so a size of ten for each shows that no two of the gamers share a
    // seat, a colour or a name.
    std::set<int> seats, colours;
    std::set<std::string> names;
    for (const GamerInfo& gamer : ann.roster.gamers()) {
        seats.insert(gamer.idinroom());
        colours.insert(gamer.color());
        names.insert(gamer.bundle().name());
        // Nine of the ten are bots, as Ann queued alone, yet the roster marks none of them.
        EXPECT_EQ(gamer.isbot(), 0);
    }
    EXPECT_THAT((std::array{seats.size(), colours.size(), names.size()}), Each(10u));
    EXPECT_EQ(ann.roster.gamers(0).bundle().accountid(), ann.gate.id);
    EXPECT_EQ(ann.roster.gamers(0).bundle().hat(), 3);
    EXPECT_EQ(ann.change.config().matchtype(), 1);
    EXPECT_EQ(MapDraw(ann.change.gameroomid()).Map(), E_MapType::Planet);

    // Before Load a client gets only the time, once a second, hence ten messages in ten seconds.
    // The player data follows once the scene is loaded, with one entry for each of the nine
    // others.
    Wait(10);
    ann.gate.Sync();
    EXPECT_THAT(ann.Codes(), testing::AllOf(testing::SizeIs(10), Each(SyncTotalTime))) << "the rest is held";
    ann.Load();
    EXPECT_THAT(ann.Codes(), Contains(SyncPlayerInfo).Times(9));
    EXPECT_EQ(ann.match->Await<MP2C_SyncPR>().datas_size(), 9);

    Wait(5 + MatchRules::kReadyTime);
    const MatchState& state = server->RoomOf(ann.gate.id)->GetMatch().State();
    EXPECT_TRUE(state.Find(ann.gate.id)->Is(OccupationType::Sheriff));
    std::vector<BrocastType> codes;
    // The limit on the match's time ends the loop if the match never does; the check for a single
    // result below then fails instead of the test hanging.
    while (state.phase != Phase::Over && state.now < 3600) {
        Wait(5);
        ann.gate.Sync();
        std::ranges::copy(ann.Codes(), std::back_inserter(codes));
        // Position samples are messages of their own which Codes does not return, so they are
        // taken off here lest they pile up over a whole match.
        while (ann.match->Take<MP2C_SyncPR>()) {
        }
    }
    EXPECT_THAT(codes, testing::AllOf(Contains(SyncGameStart).Times(1), Contains(SyncGameResult).Times(1)));
    EXPECT_THAT(ann.States(), ElementsAre(1, 2, 4));

    // The request for the next match may overtake the farewell to the last.
    Queue(ann);
    ann.match->Send(C2MP_LeaveGame());
    ann.match->Close();
    Wait(3);
    Enter(ann);
}

TEST_F(RoomTest, PeopleWhoQueueTogetherShareARoomAndCannotSpeakForEachOther) {
    Serve();
    Person ann = LogIn("ann"), bob = LogIn("bob"), cat = LogIn("cat"), dan = LogIn("dan");
    for (Person* person : {&ann, &bob, &cat}) Queue(*person);
    // Dan asks for another mode, so he must end up in a room without Ann and Bob although he
    // queued at the same time.
    Queue(dan, GameMode::Rariredo);
    cat.gate.Send(C2MH_CancleMatch());
    cat.gate.Sync();
    Wait(3);
    EXPECT_EQ(server->RoomOf(cat.gate.id), nullptr);
    EXPECT_THAT(server->RoomOf(dan.gate.id)->People(), ElementsAre(dan.gate.id));
    for (Person* person : {&ann, &bob}) {
        Enter(*person);
        person->Load();
    }
    Wait(5);
    // Clears what Bob has received so far, so that the exact list below holds nothing but Ann's
    // two packets.
    bob.Codes();
    while (bob.match->Take<MP2C_SyncPR>()) {
    }

    // Ann names Bob as the sender in both packets. The server must put her own id in its place,
    // both in the envelope and in the answer to the second packet.
    ann.Send(Packet(SyncChangeHat).Write(int16_t{2}), bob.gate.id);
    ann.Send(Packet(SyncRobCard), bob.gate.id);
    EXPECT_THAT(bob.Codes(), ElementsAre(SyncChangeHat, SyncRobCard));
    // Codes refills the events with the messages behind the list it returned, so index 0 is the
    // hat and index 1 the card.
    EXPECT_EQ(bob.events.at(0).accountid(), ann.gate.id);
    EXPECT_EQ(bob.events.at(1).info(), Packet(SyncRobCard).Write(uint8_t{1}).Write(ann.gate.id).CloneBytes());
    // A sample without its data is no move to the origin.
    const engine::Vec2 before = server->RoomOf(ann.gate.id)->GetMatch().State().Find(ann.gate.id)->position;
    C2MP_SyncPR sample;
    // The same false claim in a position sample: it must neither move Bob nor be relayed under his
    // name.
    sample.set_accountid(bob.gate.id);
    ann.match->Send(sample);
    ann.Sync();
    EXPECT_EQ(server->RoomOf(ann.gate.id)->GetMatch().State().Find(ann.gate.id)->position, before);
    // A step, since the waiting room's walls hold too.
    sample.mutable_data()->set_x(before.x + 0.5f);
    sample.mutable_data()->set_y(before.y);
    ann.match->Send(sample);
    const auto relayed = bob.match->Await<MP2C_SyncPR>().datas(0);
    EXPECT_EQ(relayed.accountid(), ann.gate.id);
    EXPECT_FLOAT_EQ(relayed.gamerdata().x(), before.x + 0.5f);

    Wait(MatchRules::kReadyTime);
    EXPECT_TRUE(server->RoomOf(ann.gate.id)->GetMatch().State().Find(ann.gate.id)->Is(ActorType::Killer));
    // Closing the line is not leaving. The server keeps the seat for a while in case the person
    // reconnects, so Bob hears of it only after the wait.
    ann.match->Close();
    Wait(12);
    EXPECT_EQ(bob.match->Await<MP2C_LeaveGame>().accountid(), ann.gate.id);
}

TEST_F(RoomTest, EntryNeedsTheTicketWhichAlsoServesToReconnect) {
    Serve();
    Person ann = LogIn("ann");
    Queue(ann);
    Wait(3);
    ann.ticket = ann.gate.Await<MP2C_SyncMapServer>();
    const auto reconnect = [&] { return Connect<C2MP_ReConnnectReq, MP2C_ReConnnectAck>(ann, ann.ticket.realmid()); };
    // Flipping one bit gives an id that surely differs from the real one, whatever the ticket
    // holds.
    EXPECT_LT(Connect(ann, ann.ticket.realmid() ^ 2), 0);
    EXPECT_EQ(reconnect(), 0);
    ann.match->Await<MP2C_MapChange>();
    ann.Load();

    // This second reconnect comes after Load, so the server accepts it but does not send the map
    // again.
    EXPECT_EQ(reconnect(), 0);
    ann.Sync();
    EXPECT_FALSE(ann.match->Take<MP2C_MapChange>()) << "the scene is loaded already";
    ann.match->Send(C2MP_LeaveGame());
    ann.Sync();
    // Leaving on purpose gives up the seat, and the same ticket no longer opens the room.
    EXPECT_LT(reconnect(), 0);
}

TEST_F(RoomTest, ACustomRoomHasAMasterAndBotsThatMakeWay) {
    Serve();
    Person ann = LogIn("ann"), bob = LogIn("bob");
    Create(ann);
    const int64_t room = ann.change.gameroomid();
    EXPECT_EQ(ann.change.creategamemode(), 3);
    EXPECT_EQ(ann.roster.gamers_size(), 5);
    EXPECT_EQ(ann.match->Await<MP2C_SyncMasterChange>().master(), ann.gate.id);

    C2MP_CustomGameInviteReq invite;
    invite.set_targetaccountid(bob.gate.id);
    EXPECT_EQ(ann.match->Call<MP2C_CustomGameInviteAck>(invite).result(), 0);
    EXPECT_EQ(bob.gate.Await<D2C_CustomGameInvite>().gameroomid(), room);
    EXPECT_EQ(Join(bob, room + 1), -1);
    EXPECT_EQ(Join(bob, room), 0);
    Wait(1.25);
    Enter(bob);
    bob.Load();
    // Still five after Bob's arrival: one bot has left for him. Ann sees that as a departure with
    // an id above the last one an account can have, followed by Bob's entry.
    EXPECT_EQ(bob.roster.gamers_size(), 5);
    EXPECT_EQ(bob.change.config().matchtype(), 3);
    EXPECT_THAT(bob.Codes(), Contains(SyncPlayerInfo).Times(3));
    EXPECT_GT(ann.match->Await<MP2C_LeaveGame>().accountid(), kLastAccountId);
    EXPECT_EQ(ann.match->Await<MP2C_GamerEnterMap>().gamer().bundle().accountid(), bob.gate.id);
    EXPECT_NE(Start(bob), 0);

    // Takes the notice Bob got on entering, which names Ann, so that the next one awaited is the
    // change caused by her leaving.
    bob.match->Await<MP2C_SyncMasterChange>();
    ann.match->Send(C2MP_LeaveGame());
    EXPECT_EQ(bob.match->Await<MP2C_SyncMasterChange>().master(), bob.gate.id);
    EXPECT_THAT(bob.Codes(), Contains(SyncChangeMaster));
    bob.match->Await<MP2C_GamerEnterMap>();
    EXPECT_EQ(Start(bob), 0);
    // The room exists but its match has started, so the refusal differs from the -1 for an unknown
    // room.
    EXPECT_EQ(Join(ann, room), -4);
    Wait(MatchRules::kReadyTime + 1);
    EXPECT_THAT(bob.Codes(), Contains(SyncGameStart));
}

TEST_F(RoomTest, FloodsOfInvitationsAndOfChatReachOthersOnlyAsFarAsTheAllowances) {
    Serve();
    Person ann = LogIn("ann"), bob = LogIn("bob"), cat = LogIn("cat");
    Create(ann);
    ASSERT_EQ(Join(cat, ann.change.gameroomid()), 0);
    Wait(1.25);
    Enter(cat);
    cat.Load();
    cat.Codes();

    C2MP_CustomGameInviteReq invite;
    invite.set_targetaccountid(bob.gate.id);
    Flood<MP2C_CustomGameInviteAck>(ann, invite, 5000);
    bob.gate.Sync();
    const Allowance invitations = ServerLimits().AllowanceOf(RequestKind::C2MP_CustomGameInviteReq);
    // Exactly the burst gets through, since no time passes during the flood and nothing is
    // refilled.
    EXPECT_EQ(Count<D2C_CustomGameInvite>(bob.gate), invitations.account.burst);

    MPC2C_Brocast chat;
    chat.set_channel(static_cast<int32_t>(ChannelType::All));
    chat.set_info(Packet(SyncChat).Write(ann.gate.id).Write("spam").CloneBytes());
    Flood<MPC2C_Brocast>(ann, chat, 3000);
    const auto codes = cat.Codes();
    EXPECT_EQ(std::ranges::count(codes, SyncChat), ServerLimits().AllowanceOf(RequestKind::SyncChat).account.burst);

    // A full period restores the allowance, so the next invitation is accepted and also reaches
    // Bob.
    Wait(invitations.account.seconds);
    EXPECT_EQ(ann.match->Call<MP2C_CustomGameInviteAck>(invite).result(), 0) << "the allowance comes back";
    EXPECT_TRUE(bob.gate.Await<D2C_CustomGameInvite>().has_sender());
    EXPECT_FALSE(bob.gate.IsClosed());
}

TEST_F(RoomTest, WhatOthersSendANonReaderBeyondItsRoomIsDroppedAndItsConnectionStaysOpen) {
    ServerOptions options{.seed = 1, .idleBots = true};
    // The allowance is raised far above the 125,000 invitations sent below, so that losses come
    // from Bob's full queue and not from the limit on the senders. It has to be set before Serve,
    // which takes the options over.
    options.limits.AllowanceOf(RequestKind::C2MP_CustomGameInviteReq) = {{1e9, 1}, {1e9, 1}};
    Serve(std::move(options));
    Person ann = LogIn("ann"), cat = LogIn("cat"), bob = LogIn("bob");
    Create(ann);
    Create(cat);

    // Bob reads nothing while two senders flood him with far more than his socket and his queue hold.
    C2MP_CustomGameInviteReq invite;
    invite.set_targetaccountid(bob.gate.id);
    for (int round = 0; round < 100; ++round) {
        Flood<MP2C_CustomGameInviteAck>(ann, invite, 1000);
        Flood<MP2C_CustomGameInviteAck>(cat, invite, 250);
    }
    const std::shared_ptr<Connection> line = server->ConnectionOf(bob.gate.id);
    ASSERT_TRUE(line) << "still online";
    EXPECT_GT(line->DroppedPushes(), 0);

    bob.gate.Sync();
    std::map<int64_t, int> bySender;
    while (const auto invitation = bob.gate.Take<D2C_CustomGameInvite>()) ++bySender[invitation->sender().accountid()];
    EXPECT_GT(bySender[ann.gate.id], 1000);
    // Compares the parts that arrived: Ann sent 100 times 1000 and Cat 100 times 250. If 20,000 of
    // Ann's came through, a fifth, then at least 5,000 of Cat's must have too.
    EXPECT_GE(bySender[cat.gate.id] / 25'000.0, bySender[ann.gate.id] / 100'000.0)
        << "the lesser sender loses no greater part of what it sent";
    EXPECT_FALSE(bob.gate.IsClosed());
}

TEST_F(RoomTest, TheEleventhPersonFindsTheRoomFull) {
    Serve();
    Person ann = LogIn("ann");
    Create(ann);
    // A list never moves its elements, so each guest stays in place and connected while more are
    // added.
    std::list<Person> others;
    // Guests 2 to 10 fill the room to ten with Ann, and number 11 is refused.
    for (int i = 2; i <= 11; ++i) {
        EXPECT_EQ(Join(others.emplace_back(LogIn(fmt::format("guest{}", i))), ann.change.gameroomid()),
                  i <= 10 ? 0 : -4);
    }
}

TEST_F(RoomTest, TheWordsOfTheDeadReachOnlyTheDead) {
    // The three people get harmless roles and the fourth falls to a bot, which the test can then
    // move and make kill as it likes.
    Serve({.seed = 1, .deal = ParseRoles("NoOccupation,NoOccupation,NoOccupation,Duck"), .idleBots = true});
    Person ann = LogIn("ann"), bob = LogIn("bob"), cat = LogIn("cat");
    Create(ann);
    for (Person* person : {&bob, &cat}) {
        ASSERT_EQ(Join(*person, ann.change.gameroomid()), 0);
        Wait(1.25);
        Enter(*person);
        person->Load();
    }
    ASSERT_EQ(Start(ann), 0);
    Wait(30);
    Match& match = server->RoomOf(ann.gate.id)->GetMatch();
    // The result is dereferenced at once, so the deal must have put a killer in the match.
    const PlayerId duck =
        std::ranges::find_if(match.State().players, [](auto& p) { return p.Is(ActorType::Killer); })->id;
    for (const AccountId victim : {bob.gate.id, cat.gate.id}) {
        server->RoomOf(ann.gate.id)->GetBots().Place(duck, match.State().Find(victim)->position);
        match.Request(duck, Packet(SyncKill).Write(EnumType::KillType::Normal).Write(victim));
        // Waits out the cooldown, without which the second kill would be refused.
        Wait(MatchRules::kKillCooldown + 1);
    }
    // Ann is put beside Bob's body so that she can report it, which opens the meeting in which
    // people may speak.
    match.Place(ann.gate.id, match.State().Find(bob.gate.id)->position);
    Wait(1);
    ann.Send(Packet(SyncReportDeadBody).Write(bob.gate.id), ann.gate.id);
    Wait(3);
    ASSERT_TRUE(match.State().InMeeting());
    for (Person* person : {&ann, &bob, &cat}) person->Codes();

    bob.Send(Packet(SyncChat).Write(bob.gate.id).Write("it was the bot"), bob.gate.id);
    bob.Send(Packet(SyncVoiceChat).Write(bob.gate.id).Write("clip-1"), bob.gate.id);
    ann.Send(Packet(SyncChat).Write(ann.gate.id).Write("who was it?"), ann.gate.id);
    // Ann has spoken too, so this also shows that a sender gets no echo of its own words. Cat, who
    // is dead, reads both the dead and the living.
    EXPECT_THAT(ann.Codes(), Not(Contains(SyncChat))) << "the living read no ghost";
    EXPECT_THAT(ann.events, Each(testing::Property(&MPC2C_Brocast::accountid, Ne(bob.gate.id))));
    EXPECT_THAT(cat.Codes(), ElementsAre(SyncChat, SyncVoiceChat, SyncChat));
    EXPECT_THAT(bob.Codes(), ElementsAre(SyncChat));
}

TEST_F(RoomTest, ATestCanStageAKillWithIdleBots) {
    Serve({.seed = 1, .deal = ParseRoles("NoOccupation,Duck"), .idleBots = true});
    Person ann = LogIn("ann");
    Create(ann);
    Start(ann);
    Wait(120);
    Room& room = *server->RoomOf(ann.gate.id);
    const auto& players = room.GetMatch().State().players;
    EXPECT_TRUE(std::ranges::all_of(players, &Player::alive));

    // Roles are dealt in the order of the players, so index 0 is Ann and index 1 the duck. The bot
    // is moved through the bots' own interface and then asks for the kill as a client would.
    room.GetBots().Place(players[1].id, players[0].position);
    room.GetMatch().Request(players[1].id, Packet(SyncKill).Write(EnumType::KillType::Normal).Write(ann.gate.id));
    EXPECT_THAT(ann.Codes(), Contains(SyncKill));
}

TEST_F(RoomTest, ADuckShutsTheDoorsOnlyAsOftenAsItsAllowance) {
    Serve({.seed = 1, .deal = ParseRoles("Duck"), .idleBots = true});
    Person ann = LogIn("ann");
    Create(ann);
    Start(ann);
    Wait(30);
    // A room's doors are shut again only once they have opened, so each request names another room.
    std::set<int32_t> rooms;
    for (const auto& door : server->RoomOf(ann.gate.id)->GetMatch().State().arena.doors) rooms.insert(door.id);
    const Share share = ServerLimits().AllowanceOf(RequestKind::SyncDoor).account;
    const auto burst = static_cast<int>(share.burst);
    // With more rooms than the burst, the requests that use up the allowance each name a different
    // room, so a refusal cannot come from a door that is still shut.
    ASSERT_GT(std::ssize(rooms), burst);
    ann.Codes();
    for (size_t i = 0; i < 50; ++i)
        ann.Send(Packet(SyncDoor).Write(*std::next(rooms.begin(), i % rooms.size())), ann.gate.id);
    EXPECT_EQ(std::ranges::count(ann.Codes(), SyncDoor), share.burst);
    // Waits for the time in which one request is refilled: a share of 4 in 20 seconds would need
    // 5.
    Wait(share.seconds / share.burst);
    // The burst ran out before the last room's turn came, so its doors are still open and can be
    // shut now.
    ann.Send(Packet(SyncDoor).Write(*rooms.rbegin()), ann.gate.id);
    EXPECT_THAT(ann.Codes(), Contains(SyncDoor)) << "one more after its share of the time";
}

} // namespace
} // namespace server
