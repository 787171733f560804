/*
 * Sends logins to a real server's realm port from several addresses and checks which are answered
 * at once, which wait and which are refused. Time comes from a clock that the tests advance by
 * hand, and the server does its work when it is polled. Polling without advancing therefore shows
 * what needs no wait, and advancing shows what falls due later. Tests that change the options call
 * Restart() afterwards, so that the server runs with them. The last test builds a server of its
 * own on IPv6 addresses and reports its findings as one string.
 */
#include <numeric>

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "protocol/SocialCodes.h"
#include "protocol/Version.h"
#include "server/OwnNetwork.h"
#include "server/ServerTest.h"
#include "server/realm/Realm.h"

namespace {

// Both are loopback addresses, so one machine can play two clients that the server counts apart.
constexpr char kGuesser[] = "127.0.0.1";
constexpr char kHonest[] = "127.0.0.2";

class RealmTest : public ServerTest {
protected:
    /// The realm's result for a login from `host`.
    int AskFrom(std::string_view host, const std::string& deviceId) {
        // The client is a temporary, so each call uses a connection of its own, which is gone once
        // the result has been read.
        return TestClient(server->RealmAddress(), pump, host).Call<R2C_Login>(TestClient::LoginOf(deviceId)).result();
    }
};

// The device stays the same and the password alone changes: Guess(7) sends "000007".
C2R_Login Guess(int guess) {
    C2R_Login login = TestClient::LoginOf("guesser");
    login.set_password(fmt::format("{:06}", guess));
    return login;
}

TEST_F(RealmTest, WrongPasswordsFromOneAddressWaitLongerAndLongerButOthersDoNot) {
    std::vector<std::string> warnings;
    const engine::LogSubscription log([&](engine::LogLevel level, std::string_view line) {
        // Other warnings may be logged meanwhile, so only those that name the guesser's address
        // count. The vector is declared before the subscription and so outlives the callback that
        // fills it.
        if (level == engine::LogLevel::Warning && line.find(kGuesser) != line.npos) warnings.emplace_back(line);
    });

    // Thirty guesses side by side, which would all be answered at once.
    std::list<TestClient> guesses;
    for (int i = 0; i < 30; ++i) guesses.emplace_back(server->RealmAddress(), pump, kGuesser).Send(Guess(i));
    int answered = 0;
    const auto countAnswers = [&] {
        // Adds to a running total at each call, which works because Take hands out an answer once:
        // a guess answered in an earlier round adds nothing later.
        for (TestClient& guess : guesses) answered += guess.Take<R2C_Login>().has_value();
    };
    // The clock stands still here, so only the answers that need no wait can arrive.
    for (int step = 0; step < 10; ++step) pump();
    countAnswers();
    EXPECT_EQ(answered, server::ServerLimits().realmFreeFailures);

    // The honest are answered at once while the guesses wait, even a wrong one.
    EXPECT_EQ(AskFrom(kHonest, "honest"), 0);
    EXPECT_EQ(TestClient(server->RealmAddress(), pump, kHonest).Call<R2C_Login>(Guess(1)).result(),
              protocol::kWrongRealmPassword);

    // Each further one waits twice as long as the last, up to 8 s: answers at 0.5, 1.5, 3.5, 7.5, 15.5, … 55.5 s.
    for (int step = 0; step < 60 * 4; ++step) {
        clock.Advance(0.25);
        pump();
        countAnswers();
    }
    // Five free answers, then ten that waited: after 15.5 s they come 8 s apart, at 23.5, 31.5,
    // 39.5, 47.5 and 55.5 s. The next would be due at 63.5 s, after the 60 s that the loop covers.
    EXPECT_EQ(answered, 5 + 10);
    EXPECT_EQ(warnings.size(), 2) << "the first refusal, and that its logins wait";

    // A right password is answered in turn too, and starts the waits afresh.
    TestClient late(server->RealmAddress(), pump, kGuesser);
    late.Send(TestClient::LoginOf("guesser"));
    // Dropping the fifteen guesses still unanswered leaves the right password next in turn, so one
    // longest wait is enough for it.
    guesses.clear();
    clock.Advance(server::ServerLimits().realmLongestWaitSeconds);
    pump();
    EXPECT_EQ(late.Await<R2C_Login>().result(), 0);
    // Answered without another clock step, which shows that the waits did start afresh.
    EXPECT_EQ(AskFrom(kGuesser, "guesser"), 0);
    // One second past the time after which the realm forgets an address; the third warning is
    // expected by then.
    clock.Advance(server::Realm::kForgetSeconds + 1);
    pump();
    EXPECT_EQ(warnings.size(), 3) << "the count of the burst";
}

TEST_F(RealmTest, ManyAddressesTogetherGetOnlyTheServersWrongAnswersAndARightPasswordIsAnsweredAtOnce) {
    // Each of 90 addresses keeps one guess waiting, sending the next as soon as one is answered or dropped, for a
    // minute and a half: with its free tries, each alone would be answered at once, 450 in all.
    constexpr int kAddresses = 90;
    const auto addressOf = [](int i) { return fmt::format("127.0.{}.{}", 1 + i / 200, 10 + i % 200); };
    // Optional, so that a slot can start empty and have its client replaced in place.
    std::vector<std::optional<TestClient>> guesses(kAddresses);
    int next = 0;
    std::vector<int> answeredBySecond;
    const double perMinute = server::ServerLimits().realmWrongAnswersPerMinute;
    for (int step = 0; step < 90 * 4; ++step) {
        int answered = 0;
        for (int i = 0; i < kAddresses; ++i) {
            std::optional<TestClient>& guess = guesses[i];
            // The answer is taken before the slot is refilled, because emplace destroys the old
            // client together with any answer not yet read.
            if (guess && guess->Take<R2C_Login>()) ++answered;
            if (guess && !guess->IsClosed()) continue;
            guess.emplace(server->RealmAddress(), pump, addressOf(i));
            guess->Send(Guess(++next));
        }
        // Four steps of 0.25 s make a second. Step 0 adds the first entry, so back() is valid from
        // the start.
        if (step % 4 == 0) answeredBySecond.push_back(0);
        answeredBySecond.back() += answered;
        // Ten steps in, 2.5 s have passed and the addresses have had time to use up what is
        // answered at once.
        if (step == 10) {
            // From an address of its own, the honest player needs no clock step to be answered.
            EXPECT_EQ(AskFrom(kHonest, "honest"), 0);
        }
        // The first pump lets the server take in the new guesses at the present time, the second
        // lets it answer what the clock step made due.
        pump();
        clock.Advance(0.25);
        pump();
    }
    // The 90 seconds give four overlapping minutes, from 0, 10, 20 and 30 s, so a burst across the
    // edge of one minute still shows in another.
    for (size_t minuteStart = 0; minuteStart + 60 <= answeredBySecond.size(); minuteStart += 10) {
        const int inMinute =
            std::accumulate(answeredBySecond.begin() + static_cast<std::ptrdiff_t>(minuteStart),
                            answeredBySecond.begin() + static_cast<std::ptrdiff_t>(minuteStart) + 60, 0);
        // With an allowance of 100 a minute, 90 to 125 answers would pass.
        EXPECT_LE(inMinute, perMinute * 1.25) << "in the minute from " << minuteStart << " s";
        EXPECT_GE(inMinute, perMinute * 0.9) << "the allowance is given out, not lost";
    }
}

TEST_F(RealmTest, GuessesThatWaitForTheServersAllowanceCannotFillThePort) {
    // Sixty guesses from sixty addresses will want twice the port's 30 places, while the allowance
    // lets out very few wrong answers.
    options.limits.connectionsPerPort = 30;
    options.limits.realmWrongAnswersPerMinute = 4;
    Restart();
    std::list<TestClient> guesses;
    for (int i = 0; i < 60; ++i) {
        guesses.emplace_back(server->RealmAddress(), pump, fmt::format("127.0.1.{}", 10 + i)).Send(Guess(i));
        pump();
    }
    const auto answered =
        std::ranges::count_if(guesses, [](TestClient& guess) { return guess.Take<R2C_Login>().has_value(); });
    // The clock does not move in this test, so no further allowance comes back after the first
    // answer.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(AskFrom(kHonest, "honest"), 0);
}

TEST_F(RealmTest, OneAddressMakesOnlySoManyAccountsAnHour) {
    // The dash leaves accounts uncounted; the second share lets an address make 3 accounts in 3600
    // s.
    options.settings.Set("NewAccount", "- 3/3600"); // As a host's settings file would.
    Restart();
    std::vector<int> results;
    for (int i = 0; i < 5; ++i) results.push_back(AskFrom(kGuesser, "new" + std::to_string(i)));
    // new0 to new2 use up the share, so new3 and new4 are refused and remain unknown devices for
    // the checks below.
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, protocol::kTooManyNewAccounts, protocol::kTooManyNewAccounts}));
    EXPECT_THAT(TestClient(server->RealmAddress(), pump).Call<R2C_Login>(TestClient::LoginOf("new4")).message(),
                testing::HasSubstr("try again in an hour"));
    EXPECT_EQ(AskFrom(kGuesser, "new0"), 0) << "a known device is no new account";
    // new3 was refused above, so this makes a new account, paid for by the other address's own
    // share.
    EXPECT_EQ(AskFrom(kHonest, "new3"), 0);

    // A whole period brings the share back, and new4 gets its account at last.
    clock.Advance(3600);
    EXPECT_EQ(AskFrom(kGuesser, "new4"), 0);
}

TEST_F(RealmTest, LoginsOfAKnownDeviceFromOneAddressAreAnsweredOnlyAsOftenAsTheirAllowance) {
    TestClient player = TestClient::LoggedIn(server->RealmAddress(), pump, "player", kHonest);
    ASSERT_EQ(AskFrom(kGuesser, "known"), 0);
    const server::Share share = server::ServerLimits().AllowanceOf(server::RequestKind::C2R_Login).address;

    // Starts at one because the login asserted above has already spent one of the address's share.
    int answered = 1;
    for (int i = 0; i < 300; ++i) {
        TestClient login(server->RealmAddress(), pump, kGuesser);
        login.Send(TestClient::LoginOf("known"));
        // The server ends the connection whether or not it answers, so the test waits for the
        // close and then looks for an answer.
        answered += login.AwaitClose() && login.Take<R2C_Login>() ? 1 : 0;
        if (i % 50 == 0) player.Sync(); // The honest player is served throughout.
    }
    EXPECT_EQ(answered, share.burst);
    EXPECT_EQ(AskFrom(kHonest, "player"), 0) << "another address";

    // The time in which one login comes back: a share of 30 in 60 s would return one after 2 s.
    clock.Advance(share.seconds / share.burst);
    EXPECT_EQ(AskFrom(kGuesser, "known"), 0) << "one more after its share of the time";
    EXPECT_FALSE(player.IsClosed());
}

TEST(RealmOriginTest, TheHostsOfOneIpv6NetworkShareTheAllowancesOfOneAddress) {
    // A home is given a whole /64, so its hosts count as one address; the neighbour's network is another.
    const std::string serverHost = "2001:db8:1:2::1";
    const std::array<std::string, 3> home = {"2001:db8:1:2::a", "2001:db8:1:2::b", "2001:db8:1:2::c"};
    const std::string neighbour = "2001:db8:1:3::a";
    // The body makes no expectations itself: it returns what it saw as text, to be compared
    // outside. The result is empty where such a network can't be made, so it is tested before it
    // is read.
    const auto told = InOwnNetwork({serverHost, home[0], home[1], home[2], neighbour}, [&] {
        const TempFolder folder;
        engine::ManualClock clock;
        server::ServerOptions options{.listen = serverHost, .dataFolder = folder.Path()};
        options.settings.Set("NewAccount", "- 2/3600");
        options.settings.Set("WorldChat", "- 2/20");
        server::Server server(options, clock);
        const TestClient::Pump pump = [&] { server.Poll(); };
        const auto ask = [&](const std::string& host, const C2R_Login& login) {
            return TestClient(server.RealmAddress(), pump, host).Call<R2C_Login>(login).result();
        };

        std::vector<int> accounts;
        // The third host is refused although it has made no account itself, since the first two
        // spent the network's two. The neighbour's account comes from another share.
        for (int i = 0; i < 3; ++i) accounts.push_back(ask(home.at(i), TestClient::LoginOf(fmt::format("new{}", i))));
        accounts.push_back(ask(neighbour, TestClient::LoginOf("next door")));

        // The world hears two lines from the home a while, whichever of its hosts speaks.
        TestClient hearer = TestClient::LoggedIn(server.RealmAddress(), pump, "next door", neighbour);
        C2G_TalkTo line;
        line.set_type(static_cast<int>(ChatType::WorldChat));
        line.set_words("Honk");
        for (int i = 0; i < 2; ++i) {
            TestClient speaker = TestClient::LoggedIn(server.RealmAddress(), pump, fmt::format("new{}", i), home.at(i));
            // Four lines are sent in all with the clock still; if the two hosts counted apart, all
            // four would be heard. Sync lets the server handle them before the speaker goes out of
            // scope.
            for (int j = 0; j < 2; ++j) speaker.Send(line);
            speaker.Sync();
        }
        hearer.Sync();
        int heard = 0;
        while (hearer.Take<D2C_TalkGet>()) ++heard;

        // Each host guesses as often as one address may without waiting.
        const int free = server::ServerLimits().realmFreeFailures;
        std::list<TestClient> guesses;
        for (const std::string& host : home) {
            for (int i = 0; i < free; ++i) guesses.emplace_back(server.RealmAddress(), pump, host).Send(Guess(i));
        }
        for (int step = 0; step < 10; ++step) pump();
        const auto answered =
            std::ranges::count_if(guesses, [](TestClient& guess) { return guess.Take<R2C_Login>().has_value(); });
        // An answer of wrong password, with no clock step, shows that the neighbour does not share
        // the home's wait.
        const int neighboursGuess = ask(neighbour, Guess(1));
        return fmt::format("accounts {}, {} lines heard, {} guesses answered at once, the neighbour's {}",
                           fmt::join(accounts, " "), heard, answered, neighboursGuess);
    });
    if (!told) GTEST_SKIP() << "this system lets the test make no network of its own";
    EXPECT_EQ(*told, fmt::format("accounts 0 0 {} 0, 2 lines heard, {} guesses answered at once, the neighbour's {}",
                                 protocol::kTooManyNewAccounts, server::ServerLimits().realmFreeFailures,
                                 protocol::kWrongRealmPassword));
}

} // namespace
