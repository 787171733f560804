/*
 * Runs a server on a thread of its own and times an honest player's round trips while others load
 * it. Beats sends the heartbeats on the caller's thread and runs the flood on another, which has
 * to watch the shared done flag to end. MeasureFloods takes a quiet run first for comparison, then
 * a flood of logins, then one of invitations, all with the same honest connection.
 */
#include <atomic>
#include <thread>

#include "Heartbeats.h"
#include "Parts.h"
#include "engine/base/Clock.h"
#include "server/Person.h"
#include "server/Server.h"
#include "support/TempFolder.h"

namespace {

constexpr char kHonest[] = "127.0.0.2";
constexpr char kFlooder[] = "127.0.0.3";
/// Another, since the flood of logins spends the first one's.
constexpr char kInviter[] = "127.0.0.4";
constexpr double kFloodMs = 3'000;
constexpr double kBeatEveryMs = 50;
/// A heartbeat that takes longer counts as not served.
constexpr double kPatienceMs = 2'000;

Figures Beats(TestClient& honest, const std::function<void(const std::atomic<bool>&)>& flood) {
    // The :: is needed: the two-argument Beats hides the global one inside this namespace.
    return ::Beats([&] { honest.Sync(); }, [&] { return !honest.IsClosed(); }, flood, kFloodMs);
}

} // namespace

Figures Beats(const std::function<void()>& beat, const std::function<bool()>& open,
              const std::function<void(const std::atomic<bool>&)>& flood, double forMs) {
    std::atomic<bool> done = false;
    std::jthread flooding([&] { flood(done); });
    std::vector<double> trips;
    int missed = 0;
    const double end = NowMs() + forMs;
    while (NowMs() < end) {
        const double sentAt = NowMs();
        try {
            beat();
            const double trip = NowMs() - sentAt;
            trips.push_back(trip);
            // A slow beat counts both as a beat and as missed, a failed one only as missed: trips
            // of 1, 2 and 2,500 ms and then a failure give 3 beats and 2 missed.
            missed += trip > kPatienceMs ? 1 : 0;
        } catch (const std::exception&) {
            ++missed;
            break;
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kBeatEveryMs));
    }
    // Set before the join, which would otherwise wait for a flood that never ends.
    done = true;
    flooding.join();
    // SpreadOf needs at least one value, and the first beat may already fail.
    const Spread trip = trips.empty() ? Spread{} : SpreadOf(trips);
    return {{"beats", trips.size()},
            {"missed", missed},
            {"beatMedianMs", trip.median},
            {"beatMaxMs", trip.max},
            {"open", open()}};
}

Figures MeasureFloods() {
    const TempFolder folder;
    engine::SystemClock clock;
    server::Server server({.dataFolder = folder.Path()}, clock);
    // Locals go in reverse order: stopping makes Run return, serving is joined, and only then are
    // the server, its clock and its folder destroyed.
    std::jthread serving([&server] { server.Run(); });
    // Stops it also when a step throws, so that the thread can end.
    const std::unique_ptr<server::Server, void (*)(server::Server*)> stopping(&server,
                                                                              [](server::Server* s) { s->Stop(); });
    const TestClient::Pump pump = [] { std::this_thread::yield(); };

    TestClient honest = TestClient::LoggedIn(server.RealmAddress(), pump, "honest", kHonest);
    Figures figures;
    figures["quiet"] = Beats(honest, [](const std::atomic<bool>&) {});

    // A known device logs in again and again from one address.
    TestClient::LoggedIn(server.RealmAddress(), pump, "known", kFlooder);
    std::atomic<int> logins = 0;
    figures["logins"] = Beats(honest, [&](const std::atomic<bool>& done) {
        while (!done) {
            try {
                TestClient login(server.RealmAddress(), pump, kFlooder);
                login.Call<R2C_Login>(TestClient::LoginOf("known"));
                ++logins;
            } catch (const std::exception&) {
                // Refused and closed, which is what the flood is for.
                continue;
            }
        }
    });
    // Written after Beats has returned, since its result replaces the whole entry.
    figures["logins"]["answered"] = logins.load();

    // A room's master invites the honest player as fast as the socket takes it.
    Person master{TestClient::LoggedIn(server.RealmAddress(), pump, "master", kInviter)};
    master.gate.Send(C2G_CreateCustomGame());
    master.ticket = master.gate.Await<MP2C_SyncMapServer>();
    master.match.emplace(master.ticket.mapadress(), pump, kInviter);
    C2MP_EnterMapReq enter;
    enter.set_realmid(master.ticket.realmid());
    master.match->Call<MP2C_EnterMapAck>(enter);
    std::atomic<int> invitations = 0;
    figures["invitations"] = Beats(honest, [&](const std::atomic<bool>& done) {
        C2MP_CustomGameInviteReq invite;
        invite.set_targetaccountid(honest.id);
        while (!done) {
            for (int i = 0; i < 100; ++i) master.match->Send(invite);
            invitations += 100;
            // Takes the answers that have come so far, so they do not pile up in the client.
            while (master.match->Take<MP2C_CustomGameInviteAck>()) {
            }
        }
    });
    figures["invitations"]["sent"] = invitations.load();
    // What the honest player got while its beats ran is counted only now, to set beside the number
    // sent.
    int received = 0;
    while (honest.Take<D2C_CustomGameInvite>()) ++received;
    figures["invitations"]["received"] = received;
    return figures;
}
