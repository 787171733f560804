#include <list>
#include <random>
#include <thread>

#include <poll.h>

#include "Parts.h"
#include "engine/base/Clock.h"
#include "protocol/MapDraw.h"
#include "protocol/MatchRules.h"
#include "server/Person.h"
#include "server/Server.h"
#include "server/match/Arena.h"
#include "support/TempFolder.h"

namespace {

constexpr int kSeats = MatchRules::kSeats;
/// Each load thread plays this many rooms, so that the players of one room share a clock and a thread.
constexpr int kRoomsEachThread = 10;
/// As the game's `SyncablePlayer` sends them.
constexpr double kSampleEveryMs = 95;
constexpr double kMeasureMs = 10'000;
/// The start puts everybody on their spawn points, and the samples that were on their way are dropped for a moment.
constexpr double kWalkMs = 4'000;
/// Each player paces this far to the right of its spawn point, as the server lets feet walk there, and its positions
/// are told apart by how far along they are.
constexpr int kSlots = 64;
constexpr float kPace = 0.5f;

struct Player {
    Person person;
    engine::Vec2 base; ///< Where it paces from.
    std::array<double, kSlots> sentAt{};
    int sent = 0;
    double nextSampleAt = 0;
};

struct Room {
    std::list<Player> players;
    int64_t id = 0;
};

/// Through the gate's ticket into the room, and done loading.
void Enter(Person& person, const TestClient::Pump& pump) {
    person.ticket = person.gate.Await<MP2C_SyncMapServer>();
    person.match.emplace(person.ticket.mapadress(), pump);
    C2MP_EnterMapReq request;
    request.set_realmid(person.ticket.realmid());
    if (person.match->Call<MP2C_EnterMapAck>(request).result() != 0) throw std::runtime_error("a room turned me away");
    person.roster = person.match->Await<MP2C_FirstEnterMap>();
    person.change = person.match->Await<MP2C_MapChange>();
    person.Load();
}

int SeatOf(const Person& person) {
    for (const GamerInfo& gamer : person.roster.gamers()) {
        if (gamer.userid() == person.gate.id) return gamer.idinroom();
    }
    throw std::runtime_error("a roster left its own reader out");
}

/// Ten people in each room, the first its master, and the match started.
std::vector<Room> Gather(const std::string& realm, int first, int count) {
    const TestClient::Pump pump = [] { std::this_thread::yield(); };
    std::vector<Room> rooms(count);
    for (int room = 0; room < count; ++room) {
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string device = fmt::format("bench-{}-{}", first + room, seat);
            rooms[room].players.push_back({.person = {TestClient::LoggedIn(realm, pump, device)}});
        }
    }
    for (Room& room : rooms) room.players.front().person.gate.Send(C2G_CreateCustomGame());
    for (Room& room : rooms) {
        Person& master = room.players.front().person;
        Enter(master, pump);
        room.id = master.change.gameroomid();
        for (Player& guest : room.players | std::views::drop(1)) {
            C2G_JoinCustomGameReq join;
            join.set_gameroomid(room.id);
            if (guest.person.gate.Call<G2C_JoinCustomGameAck>(join).result() != 0)
                throw std::runtime_error("a room was full");
        }
    }
    for (Room& room : rooms) {
        for (Player& guest : room.players | std::views::drop(1)) Enter(guest.person, pump);
    }
    for (Room& room : rooms) {
        if (room.players.front().person.match->Call<MP2C_StartCustomGameAck>(C2MP_StartCustomGameReq()).result() != 0)
            throw std::runtime_error("a match would not start");
        const server::Arena arena = server::Arena::Load(MapDraw(room.id).Map());
        for (Player& player : room.players) player.base = arena.Spawn(SeatOf(player.person));
    }
    return rooms;
}

void SendSample(Player& player) {
    const int slot = player.sent++ % kSlots;
    C2MP_SyncPR sample;
    sample.set_accountid(player.person.gate.id);
    sample.mutable_data()->set_x(player.base.x + kPace * static_cast<float>(slot) / kSlots);
    sample.mutable_data()->set_y(player.base.y);
    player.sentAt[slot] = NowMs();
    player.person.match->Send(sample);
}

/// Every player sends its position as the game does, and hears the others'. The delay of each relayed position.
std::vector<double> Relay(std::vector<Room>& rooms, double from, double until) {
    std::vector<Player*> players;
    std::map<int64_t, Player*> byAccount;
    std::mt19937 random(rooms.front().id);
    for (Room& room : rooms) {
        for (Player& player : room.players) {
            player.nextSampleAt = NowMs() + std::uniform_real_distribution(0.0, kSampleEveryMs)(random);
            players.push_back(&player);
            byAccount[player.person.gate.id] = &player;
        }
    }
    std::vector<pollfd> sockets;
    for (Player* player : players) sockets.push_back({.fd = player->person.match->Handle(), .events = POLLIN});

    std::vector<double> delays;
    while (NowMs() < until) {
        for (Player* player : players) {
            if (NowMs() >= player->nextSampleAt) {
                SendSample(*player);
                player->nextSampleAt += kSampleEveryMs;
            }
        }
        ::poll(sockets.data(), sockets.size(), 1);
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (!(sockets[i].revents & POLLIN)) continue;
            while (const auto relayed = players[i]->person.match->Take<MP2C_SyncPR>()) {
                const double now = NowMs();
                for (const SyncGamerData& sample : relayed->datas()) {
                    const auto sender = byAccount.find(sample.accountid());
                    if (sender == byAccount.end()) continue;
                    // The server also tells of positions of its own, such as the spawn points.
                    const engine::Vec2 base = sender->second->base;
                    const auto slot = std::lround((sample.gamerdata().x() - base.x) / kPace * kSlots);
                    if (sample.gamerdata().y() != base.y || slot < 0 || slot >= kSlots || now < from) continue;
                    delays.push_back(now - sender->second->sentAt[slot]);
                }
            }
        }
    }
    return delays;
}

} // namespace

Figures MeasureRelay(int rooms) {
    const TempFolder folder;
    engine::SystemClock clock;
    // Every player comes from one address here, so that address gets room for them all, and its allowances count
    // nothing.
    server::ServerLimits roomy;
    roomy.connectionsPerAddress = roomy.connectionsPerPort;
    for (server::Allowance& allowance : roomy.allowances) allowance.address = {};
    server::Server server({.dataFolder = folder.Path(), .limits = roomy}, clock);
    std::jthread serving([&server] { server.Run(); });

    const int threads = (rooms + kRoomsEachThread - 1) / kRoomsEachThread;
    std::vector<std::vector<Room>> gathered(threads);
    std::vector<std::vector<double>> delays(threads);
    std::vector<std::string> failures(threads);
    std::atomic<int> ready = 0;
    std::atomic<double> start = 0;
    {
        std::vector<std::jthread> load;
        for (int thread = 0; thread < threads; ++thread) {
            load.emplace_back([&, thread] {
                try {
                    const int first = thread * kRoomsEachThread;
                    gathered[thread] = Gather(server.RealmAddress(), first, std::min(kRoomsEachThread, rooms - first));
                } catch (const std::exception& error) {
                    failures[thread] = error.what();
                }
                ++ready;
                while (ready < threads) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (!failures[thread].empty()) return;
                // All matches are under way after the ready time, whichever thread started its last.
                double expected = 0;
                start.compare_exchange_strong(expected, NowMs() + 1000 * (MatchRules::kReadyTime + 1));
                while (NowMs() < start) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                delays[thread] = Relay(gathered[thread], start + kWalkMs, start + kWalkMs + kMeasureMs);
            });
        }
    }
    server.Stop();
    for (const std::string& failure : failures) {
        if (!failure.empty()) throw std::runtime_error(failure);
    }

    std::vector<double> all;
    for (const auto& some : delays) all.insert(all.end(), some.begin(), some.end());
    const Spread delay = SpreadOf(all);
    return {{"rooms", rooms},          {"players", rooms * kSeats},
            {"relayed", all.size()},   {"relayMedianMs", delay.median},
            {"relayP99Ms", delay.p99}, {"relayMaxMs", delay.max}};
}
