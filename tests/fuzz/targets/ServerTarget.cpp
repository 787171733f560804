#include <deque>

#include <sys/socket.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/FuzzTarget.h"
#include "protocol/Match.pb.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "server/match/Room.h"

namespace {

/// Two people who log in and then send what they like, over real connections.
class Siege {
public:
    Siege(server::Server& server, engine::ManualClock& clock, Choices& choices)
        : server_(server), clock_(clock), choices_(choices) {
        for (const char* name : {"ann", "bob"}) {
            people_.push_back({LogIn(name + std::to_string(clock_.UnixMillis()))});
            choices_.knownIds.push_back(people_.back().gate.id);
        }
        if (!choices_.OneIn(4)) EnterAMatch();
    }

    void Act() {
        constexpr std::string_view kToTheGate[] = {"C2G_", "C2MH_", "C2R_"};
        constexpr std::string_view kToTheMatch[] = {"C2MP_"};
        Person& person = people_[choices_.Below(people_.size())];
        TestClient& match = person.match ? *person.match : person.gate;
        switch (choices_.Below(16)) {
            case 0: Wait(choices_.Below(20)); break;
            case 1:
            case 2:
            case 3: SendBytes(person.gate, Forgery::Frame(kToTheGate, choices_)); break;
            case 4: SendBytes(match, Forgery::Frame(kToTheMatch, choices_)); break;
            case 5: choices_.OneIn(8) ? match.Close() : FollowAnyTicket(person); break;
            case 6:
            case 7: match.Send(StepToSomebody(person)); break;
            case 8: Guess(); break;
            default: match.Send(Envelope(Forgery::Request(person.gate.id, choices_)));
        }
        server_.Poll();
    }

    /// Throws unless somebody new is still served.
    void End() {
        Wait(1);
        for (Person& person : people_) {
            if (person.match) person.match->Send(C2MP_LeaveGame()); // Or the next input would pay for this room's bots.
        }
        LogIn("bystander").Sync();
    }

private:
    struct Person {
        TestClient gate;
        std::optional<TestClient> match;
    };

    static MPC2C_Brocast Envelope(const Packet& request) {
        MPC2C_Brocast envelope;
        envelope.set_info(request.CloneBytes());
        return envelope;
    }

    static void SendBytes(const TestClient& client, const std::string& bytes) {
        send(client.Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    TestClient LogIn(const std::string& device) { return TestClient::LoggedIn(server_.RealmAddress(), pump_, device); }

    /// In long strides, since the bots' thinking is most of an input's cost.
    void Wait(size_t seconds) {
        for (size_t i = 0; i < seconds; ++i) {
            clock_.Advance(1);
            for (Person& person : people_) person.gate.Send(C2G_HeartBeat());
            server_.Poll();
        }
    }

    void EnterAMatch() {
        C2G_StartPreCreateGameMatch search;
        search.mutable_config()->set_gamemode(choices_.OneIn(4));
        for (Person& person : people_) person.gate.Send(search);
        Wait(5);
        for (Person& person : people_) FollowAnyTicket(person);
        Wait(choices_.OneIn(4) ? 5 : 35); // Ready to start, or playing with the first cool-downs over.
    }

    void FollowAnyTicket(Person& person) {
        const auto ticket = person.gate.Take<MP2C_SyncMapServer>();
        if (!ticket) return;
        C2MP_EnterMapReq entry;
        entry.set_realmid(ticket->realmid());
        if (person.match.emplace(ticket->mapadress(), pump_).Call<MP2C_EnterMapAck>(entry).result() < 0) return;
        person.match->Send(C2MP_LoadSceneOver());

        const auto roster = person.match->Await<MP2C_FirstEnterMap>();
        std::vector<int64_t>& ids = choices_.knownIds;
        for (const GamerInfo& gamer : roster.gamers()) ids.push_back(gamer.userid());
        ids.push_back(roster.roomid());
        ids.push_back(ticket->realmid());
    }

    /// A login at the realm, mostly with a wrong password, which makes later ones wait; some are given up. They come
    /// from an address of their own, since those who log in next would wait behind them.
    void Guess() {
        constexpr size_t kMostWaiting = 8;
        C2R_Login login = TestClient::LoginOf(choices_.OneIn(4) ? "ann" : choices_.Text());
        if (!choices_.OneIn(4)) login.set_password(choices_.Text());
        if (!guesses_.empty() && (guesses_.size() >= kMostWaiting || choices_.OneIn(4))) guesses_.pop_front();
        guesses_.emplace_back(server_.RealmAddress(), pump_, "127.0.0.3").Send(login);
    }

    /// Kills and reports need their target near.
    C2MP_SyncPR StepToSomebody(const Person& person) {
        server::Room* room = server_.RoomOf(person.gate.id);
        const server::Player* other = room ? room->GetMatch().State().Find(choices_.Id()) : nullptr;
        C2MP_SyncPR sample;
        sample.mutable_data()->set_x(other ? other->position.x : choices_.Real());
        sample.mutable_data()->set_y(other ? other->position.y : choices_.Real());
        sample.mutable_data()->set_bits(choices_.Integer());
        return sample;
    }

    server::Server& server_;
    engine::ManualClock& clock_;
    Choices& choices_;
    TestClient::Pump pump_ = [this] { server_.Poll(); };
    std::vector<Person> people_;
    std::deque<TestClient> guesses_;
};

/// A server takes many sieges, since reading the maps costs more than one of them.
class ServerTarget final : public FuzzTarget {
    static constexpr int kInputsOnAServer = 50;

    void Run(std::string_view input) override {
        if (inputs_++ % kInputsOnAServer == 0) Restart(inputs_ / kInputsOnAServer);

        // A bad message may cost its sender the connection, which is a warning. An error reached other people.
        const engine::LogSubscription errors([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) error_ = line;
        });
        Choices choices(input);
        Siege siege(*server_, clock_, choices);
        while (choices.Remain()) siege.Act();
        siege.End();
        Require(error_.empty(), error_.c_str());
    }

    void Restart(int turn) {
        constexpr const char* kDeals[] = {"Sheriff,Duck", "", "Zavodar,Vulture", "Assassin,Thief", "Mute,Justice"};
        const auto deal = server::ParseRoles(kDeals[turn % std::size(kDeals)]);
        // Three new accounts an input, all from one address, whose allowances therefore count nothing.
        server::ServerLimits roomy;
        for (server::Allowance& allowance : roomy.allowances) allowance.address = {};
        server_.emplace(server::ServerOptions{.limits = roomy, .seed = turn, .deal = deal, .idleBots = turn % 2 == 1},
                        clock_);
    }

    engine::ManualClock clock_;
    std::optional<server::Server> server_;
    int inputs_ = 0;
    std::string error_;
};

const bool registered = FuzzTarget::Register<ServerTarget>("server");

} // namespace
