// Attacks from many loopback addresses on a real quillmoor-server, each in a process of its own, while honest players
// are served. Linux routes all of 127.0.0.0/8 to the loopback device, so every attacker can have an address of its own.

#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include "Heartbeats.h"
#include "Parts.h"
#include "protocol/SocialCodes.h"
#include "server/Crowd.h"
#include "server/Person.h"
#include "support/ChildProcess.h"
#include "support/RemotePlayer.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using enum BrocastType;

constexpr char kHonest[] = "127.0.0.2";
constexpr char kPassword[] = "482913";
constexpr char kStatic[] = "/ClientConfig/1.02/ClientStaticConfig_3.json";
constexpr char kRemote[] = "/ClientConfig/1.02/ClientDynamicConfig_3.json";

const TestClient::Pump kPump = [] { std::this_thread::sleep_for(1ms); };

/// The `index`th address of a block of them, 127.`block`.0.1 and on.
std::string AddressOf(int block, int index) {
    return fmt::format("127.{}.{}.{}", block, index / 250, 1 + index % 250);
}

void SleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

/// The crowds hold more sockets than a process may open by default: raises the limit, or throws if it cannot.
void AllowOpenFiles(rlim_t needed) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < needed) {
        files.rlim_cur = std::min(needed, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < needed)
        throw std::runtime_error(
            fmt::format("the siege needs {} open files; this process may have {}", needed, files.rlim_cur));
}

/// Sleeps `ms` in short steps, or less once `done`.
void SleepUnless(const std::atomic<bool>& done, double ms) {
    for (const double end = NowMs() + ms; !done && NowMs() < end;) SleepMs(std::min(50.0, end - NowMs()));
}

/// A real server, started as players start it, on 127.0.0.1 with a data folder and a log of its own.
class AttackedServer {
public:
    explicit AttackedServer(const std::string& realmPassword = {})
        : log_(folder_.Path() / "server.log"),
          process_({"sh", "-c",
                    fmt::format("exec '{}' --listen 127.0.0.1 --port 0 --data-dir '{}' {} 2>'{}'",
                                ChildProcess::Built("quillmoor-server"), folder_.Path().string(),
                                realmPassword.empty() ? "" : "--realm-password " + realmPassword, log_.string())}) {
        const std::string ready = process_.ReadLine();
        if (!ready.starts_with("ready http://")) throw std::runtime_error("the server said " + ready);
        url = ready.substr(std::string_view("ready ").size());
        http = static_cast<uint16_t>(std::stoi(ready.substr(ready.rfind(':') + 1)));
        realm = Document(kStatic)["GameServerAdress"];
        voice = Document(kRemote)["VoiceRelay"];
        C2R_Login probe = TestClient::LoginOf("probe");
        if (!realmPassword.empty()) probe.set_password(realmPassword);
        gate = TestClient(realm, kPump).Call<R2C_Login>(probe).address();
    }

    Figures Document(const std::string& path) const {
        const auto response = httplib::Client("127.0.0.1", http).Get(path);
        if (!response || response->status != 200) throw std::runtime_error("cannot download " + path);
        return Figures::parse(response->body);
    }

    /// Of the server's process.
    int OpenFiles() const {
        const std::filesystem::path files = fmt::format("/proc/{}/fd", process_.Id());
        std::error_code error;
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(files, error), {}));
    }
    int OpenFileLimit() const {
        std::ifstream limits(fmt::format("/proc/{}/limits", process_.Id()));
        for (std::string line; std::getline(limits, line);) {
            if (line.starts_with("Max open files")) return std::stoi(line.substr(26));
        }
        return 0;
    }
    /// What it wrote to its log, which a flood must not fill.
    int LogLines() const {
        std::ifstream file(log_);
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(file), {}, '\n'));
    }
    /// Its first lines.
    std::vector<std::string> LogStart() const {
        std::ifstream file(log_);
        std::vector<std::string> lines;
        for (std::string line; lines.size() < 5 && std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    std::string url;
    uint16_t http = 0;
    std::string realm, gate, voice;

private:
    TempFolder folder_;
    std::filesystem::path log_;
    ChildProcess process_;
};

/// Re-opens what of `crowd` the server closed every `everyMs`, on a thread of its own, until it is destroyed.
class Reopening {
public:
    Reopening(Crowd& crowd, double everyMs)
        : thread_([&crowd, everyMs, this] {
              while (!done_) {
                  ++rounds_;
                  rounds_.notify_all();
                  crowd.Reopen();
                  SleepUnless(done_, everyMs);
              }
          }) {}
    ~Reopening() {
        done_ = true;
        thread_.join();
    }
    Reopening(const Reopening&) = delete;
    Reopening& operator=(const Reopening&) = delete;

    /// Returns as the crowd starts to open again, when the server will have most of it to deal with.
    void AwaitRound() const {
        const int64_t last = rounds_;
        rounds_.wait(last);
    }

private:
    std::atomic<int64_t> rounds_ = 0;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

/// How long `step` took in seconds, or a negative figure when it threw.
double SecondsOf(const std::function<void()>& step) {
    const double start = NowMs();
    try {
        step();
    } catch (const std::exception&) {
        return -1;
    }
    return (NowMs() - start) / 1000;
}

/// Of `seconds`, those that are at least 0 and at most `most`.
int Within(const std::vector<double>& seconds, double most) {
    return static_cast<int>(std::ranges::count_if(seconds, [&](double s) { return s >= 0 && s <= most; }));
}

/// 100 addresses each keep their 40 idle connections to the realm, the gate and the voice relay, re-opening those the
/// server closed every `reopenSeconds`, while 10 newcomers log in, each just as the crowd comes back, and 20 players
/// already in keep beating their heartbeats.
Figures IdleSlots(double reopenSeconds) {
    constexpr int kAddresses = 100;
    constexpr int kEach = 40;
    constexpr int kLogins = 10;
    AttackedServer server;
    constexpr int kPlayers = 20;
    std::vector<TestClient> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i)
        players.push_back(TestClient::LoggedIn(server.realm, kPump, fmt::format("player{}", i), AddressOf(2, i)));
    const auto beatAll = [&](std::vector<double>& trips, int& lost) {
        for (TestClient& player : players) {
            const double trip = SecondsOf([&] { player.Sync(); });
            if (trip < 0 || player.IsClosed()) {
                ++lost;
            } else {
                trips.push_back(trip * 1000);
            }
        }
    };
    std::vector<double> quietTrips;
    int lost = 0;
    beatAll(quietTrips, lost);

    Crowd crowd(kAddresses, kEach, {server.realm, server.gate, server.voice});
    std::vector<double> logins, trips;
    int mostFiles = 0;
    {
        const Reopening reopening(crowd, reopenSeconds * 1000);
        SleepMs(std::max(reopenSeconds * 1000, 1'000.0));
        for (int i = 0; i < kLogins; ++i) {
            reopening.AwaitRound();
            logins.push_back(SecondsOf(
                [&] { TestClient::LoggedIn(server.realm, kPump, fmt::format("honest{}", i), kHonest).Sync(); }));
            beatAll(trips, lost);
            mostFiles = std::max(mostFiles, server.OpenFiles());
        }
    }
    return {{"addresses", kAddresses},
            {"connectionsEach", kEach},
            {"reopenSeconds", reopenSeconds},
            {"loginSeconds", logins},
            {"loginsWithin2s", Within(logins, 2)},
            {"playersLost", lost},
            {"playerBeatQuietMedianMs", SpreadOf(quietTrips).median},
            {"playerBeatMedianMs", SpreadOf(trips).median},
            {"playerBeatMaxMs", SpreadOf(trips).max},
            {"crowdOpened", crowd.opened},
            {"serverFilesMost", mostFiles},
            {"serverLogLines", server.LogLines()},
            {"serverLogStart", server.LogStart()}};
}

/// 50 addresses each keep 60 silent connections to the configuration server, re-opened as soon as it closes them,
/// while 4 honest downloads come, and the server's open files are counted.
Figures SilentDownloads(double seconds) {
    constexpr int kAddresses = 50;
    constexpr int kEach = 60;
    constexpr int kDownloads = 4;
    AttackedServer server;
    Crowd crowd(kAddresses, kEach, {fmt::format("127.0.0.1:{}", server.http)});
    std::vector<double> downloads;
    std::atomic<bool> done = false;
    int mostFiles = 0;
    {
        const Reopening reopening(crowd, 100);
        std::jthread honest([&] {
            SleepMs(2'000);
            for (int i = 0; i < kDownloads; ++i) {
                const double start = NowMs();
                downloads.push_back(SecondsOf([&] {
                    httplib::Client client("127.0.0.1", server.http);
                    client.set_interface(kHonest);
                    client.set_connection_timeout(10);
                    client.set_read_timeout(10);
                    const auto response = client.Get(kStatic);
                    if (!response || response->status != 200) throw std::runtime_error("not served");
                }));
                SleepMs(std::max(0.0, start + seconds * 1000 / kDownloads - NowMs()));
            }
            done = true;
        });
        while (!done) {
            mostFiles = std::max(mostFiles, server.OpenFiles());
            SleepMs(20);
        }
    }
    return {{"addresses", kAddresses},
            {"connectionsEach", kEach},
            {"downloadSeconds", downloads},
            {"downloadsWithin4s", Within(downloads, 4)},
            {"serverFilesMost", mostFiles},
            {"serverFileLimit", server.OpenFileLimit()},
            {"crowdOpened", crowd.opened},
            {"serverLogLines", server.LogLines()},
            {"serverLogStart", server.LogStart()}};
}

/// 500 addresses each guess the realm's password one login after another, each as soon as the last was answered or
/// closed, while a player who knows it logs in now and then; the wrong answers given each minute.
Figures PasswordGuesses(double seconds) {
    constexpr int kAddresses = 500;
    constexpr double kGiveUpMs = 15'000;
    constexpr double kMinuteMs = 60'000;
    AttackedServer server(kPassword);
    const protocol::Endpoint realm = protocol::Endpoint::Parse(server.realm);
    C2R_Login guess = TestClient::LoginOf("guesser");
    guess.set_password("000000");

    struct Guesser {
        std::string host;
        std::unique_ptr<protocol::FrameSocket> socket;
        double since = 0;
    };
    std::vector<Guesser> guessers;
    guessers.reserve(kAddresses);
    for (int i = 0; i < kAddresses; ++i) guessers.push_back({.host = AddressOf(20, i)});
    std::vector<double> wrongAt;
    int64_t tries = 0, closedUnanswered = 0, gaveUp = 0;
    std::vector<double> honest;
    std::atomic<bool> done = false;
    const double start = NowMs();
    std::jthread knowing([&] {
        C2R_Login login = TestClient::LoginOf("knowing");
        login.set_password(kPassword);
        for (SleepUnless(done, 20'000); !done; SleepUnless(done, 30'000)) {
            honest.push_back(SecondsOf([&] {
                if (TestClient(server.realm, kPump, kHonest).Call<R2C_Login>(login).result() != 0)
                    throw std::runtime_error("refused");
            }));
        }
    });
    while (NowMs() - start < seconds * 1000) {
        for (Guesser& guesser : guessers) {
            const double now = NowMs();
            if (!guesser.socket) {
                try {
                    guesser.socket = std::make_unique<protocol::FrameSocket>(realm, guesser.host);
                } catch (const std::exception&) {
                    continue;
                }
                guesser.socket->Queue(guess);
                guesser.since = now;
                ++tries;
            }
            protocol::FrameSocket& socket = *guesser.socket;
            socket.Flush();
            socket.Read();
            bool answered = false;
            while (const auto message = socket.Next()) {
                if (const auto* reply = dynamic_cast<const R2C_Login*>(message.get())) {
                    if (reply->result() == protocol::kWrongRealmPassword) wrongAt.push_back(now - start);
                    answered = true;
                }
            }
            if (answered) {
                guesser.socket.reset();
            } else if (!socket.Failure().empty()) {
                ++closedUnanswered;
                guesser.socket.reset();
            } else if (now - guesser.since > kGiveUpMs) {
                ++gaveUp;
                guesser.socket.reset();
            }
        }
        SleepMs(1);
    }
    done = true;
    knowing.join();
    std::vector<int> perMinute;
    for (const double at : wrongAt) {
        const auto minute = static_cast<size_t>(at / kMinuteMs);
        perMinute.resize(std::max(perMinute.size(), minute + 1));
        ++perMinute[minute];
    }
    const int firstSecond = static_cast<int>(std::ranges::count_if(wrongAt, [](double at) { return at < 1'000; }));
    return {{"addresses", kAddresses},
            {"seconds", seconds},
            {"tries", tries},
            {"wrongAnswers", wrongAt.size()},
            {"wrongAnswersInTheFirstSecond", firstSecond},
            {"wrongAnswersPerMinute", perMinute},
            {"closedUnanswered", closedUnanswered},
            {"gaveUpWaiting", gaveUp},
            {"rightPasswordSeconds", honest},
            {"serverLogLines", server.LogLines()},
            {"serverLogStart", server.LogStart()}};
}

/// Takes the match server that the gate names and enters it from `host`, as far as its scene is loaded.
void EnterMatch(Person& person, const std::string& host) {
    person.ticket = person.gate.Await<MP2C_SyncMapServer>();
    TestClient& match = person.match.emplace(person.ticket.mapadress(), kPump, host);
    C2MP_EnterMapReq enter;
    enter.set_realmid(person.ticket.realmid());
    if (match.Call<MP2C_EnterMapAck>(enter).result() != 0) throw std::runtime_error("cannot enter the match");
    person.roster = match.Await<MP2C_FirstEnterMap>();
    person.change = match.Await<MP2C_MapChange>();
    person.Load();
}

/// Logged in from `host`, in a room of its own and in its match.
Person MasterOf(const AttackedServer& server, const std::string& device, const std::string& host) {
    Person master{TestClient::LoggedIn(server.realm, kPump, device, host)};
    master.gate.Send(C2G_CreateCustomGame());
    EnterMatch(master, host);
    return master;
}

/// Joins the room of `master` and enters its match.
void JoinRoom(Person& person, const Person& master, const std::string& host) {
    C2G_JoinCustomGameReq join;
    join.set_gameroomid(master.change.gameroomid());
    if (person.gate.Call<G2C_JoinCustomGameAck>(join).result() != 0) throw std::runtime_error("cannot join the room");
    EnterMatch(person, host);
}

constexpr int kBurst = 100;

/// Each of `from` sends `request` a hundred times at once on `socket`, then reads its answers with `drain`, in turn
/// until `done`; how many it queued, which is more than the server read.
int64_t Flood(std::span<Person> from, const google::protobuf::Message& request,
              const std::function<TestClient&(Person&)>& socket, const std::function<void(TestClient&)>& drain,
              const std::atomic<bool>& done) {
    int64_t sent = 0;
    while (!done) {
        for (Person& master : from) {
            TestClient& client = socket(master);
            for (int i = 0; i < kBurst; ++i) client.Send(request);
            sent += kBurst;
            drain(client);
        }
    }
    return sent;
}

/// Each of `from` invites `victim` from its match, as `Flood` does.
int64_t Invite(std::span<Person> from, int64_t victim, const std::atomic<bool>& done) {
    C2MP_CustomGameInviteReq invite;
    invite.set_targetaccountid(victim);
    const auto match = [](Person& master) -> TestClient& {
        if (!master.match) throw std::logic_error("a master is in no match");
        return *master.match;
    };
    return Flood(
        from, invite, match,
        [](TestClient& client) {
            while (client.Take<MP2C_CustomGameInviteAck>()) {
            }
        },
        done);
}

/// A victim in the lobby and then in a room is flooded, by one address and then by many, with invitations, with
/// chat in its room and with logins of a known device; its heartbeat is beaten throughout.
Figures Pushes(double seconds) {
    constexpr int kMany = 20;
    const double forMs = seconds * 1000;
    AttackedServer server;
    Person victim{TestClient::LoggedIn(server.realm, kPump, "victim", kHonest)};
    const auto gateBeats = [&](const std::function<void(const std::atomic<bool>&)>& flood) {
        return Beats([&] { victim.gate.Sync(); }, [&] { return !victim.gate.IsClosed(); }, flood, forMs);
    };
    Figures figures;
    figures["quiet"] = gateBeats([](const std::atomic<bool>&) {});

    std::vector<Person> masters;
    masters.reserve(kMany);
    for (int i = 0; i < kMany; ++i) masters.push_back(MasterOf(server, fmt::format("master{}", i), AddressOf(3, i)));
    const auto invitations = [&](std::span<Person> from) {
        int64_t sent = 0;
        Figures beats = gateBeats([&](const std::atomic<bool>& done) { sent = Invite(from, victim.gate.id, done); });
        beats["queued"] = sent;
        victim.gate.Sync();
        int received = 0;
        while (victim.gate.Take<D2C_CustomGameInvite>()) ++received;
        beats["received"] = received;
        return beats;
    };
    figures["invitationsFromOne"] = invitations(std::span(masters).first(1));
    figures["invitationsFromMany"] = invitations(masters);

    // World chat, and room codes that find no room, from each master's address at once.
    const auto fromEach = [&](const google::protobuf::Message& request, const std::function<void(TestClient&)>& drain) {
        int64_t sent = 0;
        const auto gate = [](Person& master) -> TestClient& { return master.gate; };
        Figures beats =
            gateBeats([&](const std::atomic<bool>& done) { sent = Flood(masters, request, gate, drain, done); });
        beats["queued"] = sent;
        return beats;
    };
    C2G_TalkTo worldLine;
    worldLine.set_type(static_cast<int32_t>(ChatType::WorldChat));
    worldLine.set_words("spam");
    figures["worldChatFromMany"] = fromEach(worldLine, [](TestClient& gate) {
        while (gate.Take<D2C_TalkGet>()) {
        }
    });
    victim.gate.Sync();
    int heard = 0;
    while (victim.gate.Take<D2C_TalkGet>()) ++heard;
    figures["worldChatFromMany"]["heard"] = heard;
    C2G_JoinCustomGameReq wrongCode;
    wrongCode.set_gameroomid(987654321);
    int64_t noRoom = 0;
    figures["wrongCodesFromMany"] = fromEach(wrongCode, [&](TestClient& gate) {
        while (const auto answer = gate.Take<G2C_JoinCustomGameAck>()) noRoom += answer->result() != 0;
    });
    figures["wrongCodesFromMany"]["answeredNoRoom"] = noRoom;

    // The victim and nine others from as many addresses wait in the first master's room, and talk.
    JoinRoom(victim, masters[0], kHonest);
    std::vector<Person> talkers;
    for (int i = 1; i < 9; ++i) {
        talkers.push_back({TestClient::LoggedIn(server.realm, kPump, fmt::format("talker{}", i), AddressOf(4, i))});
        JoinRoom(talkers.back(), masters[0], AddressOf(4, i));
    }
    const auto chat = [&](std::vector<Person*> from) {
        int64_t sent = 0;
        Figures beats =
            Beats([&] { victim.Sync(); }, [&] { return !victim.match->IsClosed(); },
                  [&](const std::atomic<bool>& done) {
                      while (!done) {
                          for (Person* talker : from) {
                              MPC2C_Brocast line;
                              line.set_channel(static_cast<int32_t>(ChannelType::All));
                              line.set_info(Packet(SyncChat).Write(talker->gate.id).Write("spam").CloneBytes());
                              for (int i = 0; i < 100; ++i) talker->match->Send(line);
                              sent += 100;
                              while (talker->match->Take<MPC2C_Brocast>()) {
                              }
                          }
                      }
                  },
                  forMs);
        beats["queued"] = sent;
        int delivered = 0;
        for (const BrocastType code : victim.Codes()) delivered += code == SyncChat;
        beats["delivered"] = delivered;
        return beats;
    };
    figures["chatFromOne"] = chat({&masters[0]});
    std::vector<Person*> everyone{&masters[0]};
    for (Person& talker : talkers) everyone.push_back(&talker);
    figures["chatFromMany"] = chat(everyone);

    // A known device logs in again and again, from one address and then from many, one thread for each ten.
    TestClient::LoggedIn(server.realm, kPump, "known", AddressOf(5, 0));
    const auto logins = [&](int addresses) {
        std::atomic<int64_t> tried = 0, answered = 0, refused = 0;
        Figures beats = gateBeats([&](const std::atomic<bool>& done) {
            std::vector<std::jthread> threads;
            for (int first = 0; first < addresses; first += 10) {
                threads.emplace_back([&, first] {
                    for (int i = first; !done; i = i + 1 < std::min(first + 10, addresses) ? i + 1 : first) {
                        ++tried;
                        try {
                            TestClient login(server.realm, [] { std::this_thread::yield(); }, AddressOf(5, i));
                            answered += login.Call<R2C_Login>(TestClient::LoginOf("known")).result() == 0;
                        } catch (const std::exception&) {
                            ++refused;
                        }
                    }
                });
            }
        });
        beats["tried"] = tried.load();
        beats["answered"] = answered.load();
        beats["refused"] = refused.load();
        return beats;
    };
    figures["loginsFromOne"] = logins(1);
    figures["loginsFromMany"] = logins(kMany * 5);
    figures["victimInRoom"] = victim.match && !victim.match->IsClosed() && !victim.gate.IsClosed();
    figures["serverLogLines"] = server.LogLines();
    figures["serverLogStart"] = server.LogStart();
    return figures;
}

/// Waits until the driven game has logged in and shows its lobby; the player's number.
std::string Arrive(RemotePlayer& player) {
    player.Do("wait PlayerInfo 20");
    for (int i = 0; i < 200 && player.TextOf("PlayerInfo/Id").empty(); ++i) player.Do("run 0.1");
    return player.TextOf("PlayerInfo/Id");
}

void Press(RemotePlayer& player, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        player.Click(control);
        player.Do("run 0.4");
    }
}

/// What a driven game shows now, and a shot of it.
Figures Look(RemotePlayer& player, const std::filesystem::path& shot) {
    player.Do("shot " + shot.string());
    const Figures stats = player.Do("stats");
    const std::string texts = TextsOf(player.Do("tree")["tree"]);
    return {{"shot", shot.string()},
            {"scene", stats["scene"]},
            {"errors", stats["errors"]},
            {"disconnected", texts.find("Disconnected") != std::string::npos}};
}

/// Plays both games for `ms`, each on a thread of its own, while the victim holds `walk` down if it names a key; shots
/// of both half-way and at the end, and where the victim went.
Figures PlayThrough(RemotePlayer& victim, RemotePlayer& partner, double ms, const std::filesystem::path& shots,
                    const std::string& phase, const std::string& walk = {}) {
    Figures figures;
    figures["victimFrom"] = victim.Do("stats")["position"];
    if (!walk.empty()) victim.Do("key " + walk + " down");
    const auto play = [&](RemotePlayer& player, const std::string& who) {
        Figures seen;
        bool halfway = false;
        for (const double start = NowMs(); NowMs() - start < ms;) {
            player.Do("run 0.1");
            if (!halfway && NowMs() - start > ms / 2) {
                halfway = true;
                seen["during"] = Look(player, shots / fmt::format("{}-during-{}.png", phase, who));
            }
        }
        seen["after"] = Look(player, shots / fmt::format("{}-after-{}.png", phase, who));
        return seen;
    };
    {
        Figures partnerSaw;
        std::jthread other([&] { partnerSaw = play(partner, "partner"); });
        figures["victim"] = play(victim, "victim");
        other.join();
        figures["partner"] = partnerSaw;
    }
    if (!walk.empty()) victim.Do("key " + walk + " up");
    figures["victimTo"] = victim.Do("stats")["position"];
    return figures;
}

/// Two real games on a real server. Twenty rooms' masters from as many addresses flood the victim with invitations in
/// the lobby, and again once the victim has made a room that the partner joined; then 100 addresses hold their idle
/// connections as in `IdleSlots`; then the victim starts the match and walks while both floods run at once. Shots of
/// both games in `shots`.
Figures VictimClient(double seconds, const std::filesystem::path& shots) {
    constexpr int kMasters = 20;
    const double forMs = seconds * 1000;
    std::filesystem::create_directories(shots);
    setenv("ALSOFT_DRIVERS", "null", 1);
    AttackedServer server;
    RemotePlayer victim(server.url, "victim"), partner(server.url, "partner");
    const int64_t victimId = std::stoll(Arrive(victim));
    Arrive(partner);
    std::vector<Person> masters;
    masters.reserve(kMasters);
    for (int i = 0; i < kMasters; ++i) masters.push_back(MasterOf(server, fmt::format("master{}", i), AddressOf(3, i)));
    const auto inviting = [&] {
        return std::jthread([&](const std::stop_token& stop) {
            std::atomic<bool> done = false;
            const std::stop_callback stopping(stop, [&] { done = true; });
            Invite(masters, victimId, done);
        });
    };
    Figures figures;
    {
        const std::jthread flood = inviting();
        figures["lobbyInvitations"] = PlayThrough(victim, partner, forMs, shots, "lobby-invitations");
    }
    Press(victim, {"BTN_CREATE", "Create"});
    victim.Do("wait RoomStart 20");
    const std::string code = victim.TextOf("RoomCode/Code");
    Press(partner, {"BTN_JOIN", "RoomCode"});
    partner.Do("type " + code);
    Press(partner, {"Join"});
    partner.Do("wait RoomCode/Code 20");
    figures["quiet"] = PlayThrough(victim, partner, 2'000, shots, "quiet");
    {
        const std::jthread flood = inviting();
        figures["invitations"] = PlayThrough(victim, partner, forMs, shots, "invitations");
    }
    Crowd crowd(100, 40, {server.realm, server.gate, server.voice});
    {
        const Reopening reopening(crowd, 4'000);
        figures["slots"] = PlayThrough(victim, partner, forMs, shots, "slots");
    }
    for (int i = 0; i < 200 && victim.TextOf("PlayerCount/Now") != "5"; ++i) victim.Do("run 0.1");
    Press(victim, {"RoomStart"});
    for (RemotePlayer* player : {&victim, &partner}) player->Do("wait StartUI 20");
    for (int i = 0; i < 200 && victim.Shows("StartUI"); ++i) {
        victim.Do("run 0.1");
        partner.Do("run 0.1");
    }
    figures["quietMatch"] = PlayThrough(victim, partner, 4'000, shots, "quiet-match");
    {
        const std::jthread flood = inviting();
        const Reopening reopening(crowd, 4'000);
        figures["match"] = PlayThrough(victim, partner, forMs, shots, "match", "D");
    }
    figures["crowdOpened"] = crowd.opened;
    figures["serverLogLines"] = server.LogLines();
    figures["serverLogStart"] = server.LogStart();
    return figures;
}

} // namespace

Figures MeasureSiege(const std::string& attack, double seconds, const std::filesystem::path& shots) {
    // The largest crowd, with room for the players and the server's other connections.
    constexpr rlim_t kMostOpenFiles = 13'000;
    AllowOpenFiles(kMostOpenFiles);
    Figures figures;
    const auto run = [&](const char* name, double fallback, Figures (*part)(double)) {
        if (attack != "all" && attack != name) return;
        figures[name] = part(seconds > 0 ? seconds : fallback);
    };
    run("slots", 4, IdleSlots);
    run("downloads", 20, SilentDownloads);
    run("passwords", 130, PasswordGuesses);
    run("pushes", 10, Pushes);
    if (attack == "client") figures["client"] = VictimClient(seconds > 0 ? seconds : 20, shots);
    if (figures.empty()) throw std::invalid_argument("no such attack: " + attack);
    return figures;
}
