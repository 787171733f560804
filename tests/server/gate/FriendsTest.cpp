/*
 * Exercises following, likes, player search, nearby lists and chat through clients of a running
 * server, mainly ann, bob and bobbin. Requests with an answer go through Call; those without one
 * are sent and followed by Sync, after which their effects can be checked. Await reads a push that
 * has to come, and Take tells whether one came. Some tests open the data folder themselves, to
 * fill the store faster than clients could or to look at what the server keeps there. After a
 * restart the clients have to log in again before they are used.
 */
#include <numbers>

#include "engine/base/Files.h"
#include "protocol/SocialCodes.h"
#include "server/ServerTest.h"
#include "server/gate/Friends.h"
#include "server/gate/Gate.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FriendsTest : public ServerTest {
protected:
    // The name doubles as the device id, so a later Login with it returns to the same account. The
    // Sync makes sure that the rename has been handled before another client looks for the name.
    TestClient Named(const std::string& name) {
        TestClient client = Login(name);
        C2G_Rename rename;
        rename.set_name(name);
        client.Send(rename);
        client.Sync();
        return client;
    }

    template <class Request>
    static Request About(int64_t target) {
        Request request;
        request.set_targetaccountid(target);
        return request;
    }

    // Returns 0 when the follow is accepted and a negative code when it is refused.
    static int Follow(TestClient& fan, int64_t idol) {
        return fan.Call<G2C_MakeFriendAck>(About<C2G_MakeFriendReq>(idol)).result();
    }

    // Ann does the asking. An id of 0 leaves the search to the name alone.
    std::vector<int64_t> Search(int64_t id, const std::string& name) {
        C2G_SearchPlayerReq request;
        request.set_accountid(id);
        request.set_name(name);
        const auto reply = ann.Call<G2C_SearchPlayerAck>(request);
        std::vector<int64_t> ids;
        for (const C_FriendData& found : reply.searchresults()) ids.push_back(found.accountid());
        return ids;
    }

    static void Place(TestClient& client, double latitude, double longitude) {
        C2G_SyncLocation location;
        location.set_lat(latitude);
        location.set_lng(longitude);
        client.Send(location);
        client.Sync();
    }

    // These initialisers log in while the fixture is being constructed, so the server has to be up
    // once ServerTest's constructor is done. They run in the order of declaration, which makes
    // Ann's account the first.
    TestClient ann = Named("Ann");
    TestClient bob = Named("Bob");
    TestClient bobbin = Named("Bobbin");
};

TEST_F(FriendsTest, FollowingIsPushedToBothSidesOnce) {
    EXPECT_EQ(Follow(ann, bob.id), 0);
    const auto idol = ann.Await<D2C_SyncFriendAdd>();
    // `isfans` says what the pushed account is to the receiver: 0 for one it follows, 1 for one
    // that follows it.
    EXPECT_EQ(idol.isfans(), 0);
    EXPECT_EQ(idol.cfrienddata().name(), "Bob");
    EXPECT_EQ(idol.cfrienddata().fanscount(), 1);
    const auto fan = bob.Await<D2C_SyncFriendAdd>();
    EXPECT_EQ(fan.isfans(), 1);
    EXPECT_EQ(fan.cfrienddata().accountid(), ann.id);

    // Already followed, oneself, and an id that none of the three has. None of these may push a
    // second friend to Ann.
    for (const int64_t refused : {bob.id, ann.id, int64_t{7}}) EXPECT_LT(Follow(ann, refused), 0);
    EXPECT_FALSE(ann.Take<D2C_SyncFriendAdd>());

    // Following goes one way. Bob is followed by Ann but does not follow her, so he has nothing to
    // remove.
    EXPECT_LT(bob.Call<G2C_RemoveFriendAck>(About<C2G_RemoveFriendReq>(ann.id)).result(), 0);
    EXPECT_EQ(ann.Call<G2C_RemoveFriendAck>(About<C2G_RemoveFriendReq>(bob.id)).result(), 0);
    const auto lostIdol = ann.Await<D2C_SyncFriendRemove>();
    EXPECT_EQ(std::pair(lostIdol.isfans(), lostIdol.accountid()), std::pair(0, bob.id));
    const auto lostFan = bob.Await<D2C_SyncFriendRemove>();
    EXPECT_EQ(std::pair(lostFan.isfans(), lostFan.accountid()), std::pair(1, ann.id));
}

TEST_F(FriendsTest, FriendsSeeEachOtherComeAndGoAlsoAfterARestart) {
    Follow(ann, bob.id);
    bob.Close();
    // A state of -1 means offline and 100 online.
    EXPECT_EQ(ann.Await<D2C_SyncFriendPlayerState>().playerstate(), -1);
    clock.Advance(60);
    // Taken before the login, with no advance between them, so it is exactly the time the server
    // records.
    const int64_t lastLogin = clock.UnixMillis();
    bob = Login("Bob");
    const auto back = ann.Await<D2C_SyncFriendPlayerState>();
    EXPECT_EQ(std::pair(back.accountid(), back.playerstate()), std::pair(bob.id, 100));
    // Bobbin neither follows Bob nor is followed by him, so his return is not her news.
    EXPECT_FALSE(bobbin.Take<D2C_SyncFriendPlayerState>());

    // Moves the present away from Bob's login, so that a server that stamped the time of its
    // restart instead of the stored one would be caught.
    clock.Advance(60);
    Restart();
    ann = Login("Ann");
    EXPECT_EQ(ann.friends.fans_size(), 0);
    ASSERT_EQ(ann.friends.idols_size(), 1);
    EXPECT_EQ(ann.friends.idols(0).playerstate(), -1);
    EXPECT_EQ(ann.friends.idols(0).lastlogintime(), lastLogin);
}

TEST_F(FriendsTest, FullListsStillFitTheLoginAndAFullListOfFansLosesTheIdlest) {
    std::string longestName;
    // The character takes three bytes in UTF-8, so each name is three times as long in bytes as in
    // characters. That makes the lists in the login message heavy.
    for (int i = 0; i < server::Gate::kMaxNameLength; ++i) longestName += "鹅";
    // Opens the running server's own data folder. Filling both lists through clients would take a
    // login for each of the accounts.
    server::Database database(options.dataFolder);
    server::Accounts accounts(database);
    std::vector<int64_t> others;
    for (int i = 0; i < server::Friends::kMaxListLength; ++i) {
        const int64_t other = accounts.OfDevice(std::to_string(i), longestName);
        accounts.SetAvatar(other, -1);
        // The last made has been away longest.
        accounts.SetLastLogin(other, clock.UnixMillis() - 1000 * i);
        accounts.Follow(ann.id, other);
        accounts.Follow(other, ann.id);
        others.push_back(other);
    }
    // Ann's list of those she follows is full, which refuses her. Her list of fans is just as
    // full, but there a new fan displaces the one away longest.
    EXPECT_LT(Follow(ann, bob.id), 0);
    EXPECT_EQ(Follow(bob, ann.id), 0);
    const auto dropped = ann.Await<D2C_SyncFriendRemove>();
    // Account `i` last logged in `i` seconds ago, so the last one made is the idlest.
    EXPECT_EQ(std::pair(dropped.isfans(), dropped.accountid()), std::pair(1, others.back()));
    EXPECT_EQ(ann.Await<D2C_SyncFriendAdd>().cfrienddata().accountid(), bob.id);

    const D2C_InitFriendData lists = Login("Ann").friends;
    ASSERT_EQ(lists.fans_size(), server::Friends::kMaxListLength);
    EXPECT_EQ(lists.fans(lists.fans_size() - 1).accountid(), bob.id);
    // Bob is already a fan, so asking again is refused and costs no other fan a place.
    EXPECT_EQ(Follow(bob, ann.id), -2);
}

TEST_F(FriendsTest, ALikeCountsOnceAndNeverForOneself) {
    // Four sends, two likes: Ann's second and Bob's own do not count. Had either counted, the
    // second push to Bob would not be Bobbin's with a total of 2.
    for (TestClient* sender : {&ann, &ann, &bob, &bobbin}) {
        sender->Send(About<C2G_AddLike>(bob.id));
        sender->Sync();
    }
    EXPECT_EQ(bob.Await<D2C_HandleAddLike>().senderaccountid(), ann.id);
    EXPECT_EQ(bob.Await<D2C_HandleAddLike>().newlikecount(), 2);
    EXPECT_EQ(Login("Bob").player.playerdata().likecount(), 2);
}

TEST_F(FriendsTest, SearchesByIdAndByName) {
    EXPECT_THAT(Search(bob.id, ""), ElementsAre(bob.id));
    // Spaces around the name and the case of its letters do not matter, and a part of a name is
    // enough.
    EXPECT_THAT(Search(0, " bob "), ElementsAre(bob.id, bobbin.id));
    // With both an id and a name the account of that id comes first, and it is not listed again
    // for matching the name.
    EXPECT_THAT(Search(bobbin.id, "Bob"), ElementsAre(bobbin.id, bob.id));
    // "%" and "_" are wildcards in an SQL LIKE pattern. They have to be taken literally, or either
    // would list every account.
    for (const char* nobody : {"", "%", "_", "' OR 1=1 --"}) EXPECT_THAT(Search(0, nobody), IsEmpty()) << nobody;
}

TEST_F(FriendsTest, NearbyPlayersComeNearestFirstInMetresThenKilometres) {
    Place(bob, 60.45, 10);
    Place(bobbin, 60, 10.004);
    // Ann has given no place yet, so there is nothing to measure from.
    EXPECT_EQ(ann.Call<G2C_GetNearByAck>(C2G_GetNearByReq()).nears_size(), 0);

    Place(ann, 60, 10);
    // Neither a latitude that is no number nor one beyond 90 degrees may replace the place she
    // gave just before.
    Place(ann, std::nan(""), 10);
    Place(ann, 91, 10);
    const auto reply = ann.Call<G2C_GetNearByAck>(C2G_GetNearByReq());
    ASSERT_EQ(reply.nears_size(), 2);
    // 222 m and 50 km away, each seen within 300 m of where it is, and no finer than the list shows it.
    EXPECT_EQ(reply.nears(0).cfrienddata().name(), "Bobbin");
    EXPECT_LT(reply.nears(0).distance(), 1000);
    EXPECT_EQ(reply.nears(0).distance(), std::floor(reply.nears(0).distance()));
    // The tolerance covers both the blur of up to 300 m and the rounding to whole kilometres.
    EXPECT_NEAR(reply.nears(1).distance(), 50'000, 1000);
    EXPECT_EQ(std::fmod(reply.nears(1).distance(), 1000), 0);
}

/// Metres east and north of `origin`, which is near enough to flat over a few kilometres.
std::pair<double, double> Flat(double latitude, double longitude, double originLatitude, double originLongitude) {
    // About 111,195 m, from a mean Earth radius of 6,371 km.
    constexpr double kMetresInDegree = 6'371'000 * std::numbers::pi / 180;
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is half as
    // long, about 55,600 m.
    return {(longitude - originLongitude) * kMetresInDegree * std::cos(originLatitude * std::numbers::pi / 180),
            (latitude - originLatitude) * kMetresInDegree};
}

TEST_F(FriendsTest, NoAccountsPlaceAnotherPlayerCloserThanAHundredMetres) {
    // Bob stands still; three fresh accounts, each placed once 300 to 500 m from him, read their distances, and the
    // circles they draw meet where Bob is seen, never where he is.
    constexpr double kBobLatitude = 60;
    constexpr double kBobLongitude = 10;
    Place(bob, kBobLatitude, kBobLongitude);
    // About 300, 401 and 434 m from Bob, in different directions. Were the three in one line, the
    // two equations below would have no single solution.
    const std::array<std::pair<double, double>, 3> spies = {{{60.0027, 10}, {59.9980, 10.0060}, {59.9970, 9.9950}}};
    std::array<std::pair<double, double>, 3> centres{};
    std::array<double, 3> radii{};
    for (size_t i = 0; i < spies.size(); ++i) {
        TestClient spy = Named("Spy" + std::to_string(i));
        Place(spy, spies[i].first, spies[i].second);
        const auto reply = spy.Call<G2C_GetNearByAck>(C2G_GetNearByReq());
        // Looked up by id, because the spies placed earlier may be in the list as well.
        const auto seen =
            std::ranges::find(reply.nears(), bob.id, [](auto& near) { return near.cfrienddata().accountid(); });
        ASSERT_NE(seen, reply.nears().end());
        centres[i] = Flat(spies[i].first, spies[i].second, kBobLatitude, kBobLongitude);
        // The list shows whole metres, rounded down, so the middle of that metre is the best
        // estimate.
        radii[i] = seen->distance() + 0.5;
        EXPECT_LT(seen->distance(), 1000) << "in metres";
    }
    // The two lines through the circles' crossings meet at the point nearest to all three.
    const auto line = [&](size_t i) {
        // Subtracting one circle's equation from the other cancels the squares of the unknown
        // point and leaves a straight line, a * east + b * north = c, returned as {a, b, c}.
        const auto [x0, y0] = centres[0];
        const auto [x, y] = centres[i];
        return std::array{2 * (x - x0), 2 * (y - y0),
                          radii[0] * radii[0] - radii[i] * radii[i] + x * x - x0 * x0 + y * y - y0 * y0};
    };
    const auto [a, b, c] = line(1);
    const auto [d, e, f] = line(2);
    // Cramer's rule for the two lines. With these places the divisor is about -1.4 million, far
    // from zero.
    const double east = (c * e - b * f) / (a * e - b * d);
    const double north = (a * f - c * d) / (a * e - b * d);
    // Bob's true place is the origin of the flat coordinates, so the length of the result is the
    // error of the estimate.
    EXPECT_GE(std::hypot(east, north), 100) << "placed at " << east << ", " << north << " m from Bob";
    // The blur bounds how far off Bob is seen; the 10 m allow for what the rounded distances add.
    EXPECT_LE(std::hypot(east, north), server::Friends::kFarthestBlurMetres + 10);
}

TEST_F(FriendsTest, ANearbyPlayerCannotBePinnedDownByMovingAboutAndAsking) {
    // A host's setting, in place of five minutes.
    constexpr double kBetweenMoves = 60;
    options.settings.Set("nearbyMoveSeconds", "60");
    Restart();
    ann = Named("Ann");
    bob = Named("Bob");

    Place(bob, 60, 10);
    Place(ann, 60.005, 10.001);
    const auto distances = [&] {
        std::vector<double> found;
        const auto reply = ann.Call<G2C_GetNearByAck>(C2G_GetNearByReq());
        for (const auto& near : reply.nears()) found.push_back(near.distance());
        return found;
    };
    const std::vector<double> first = distances();
    ASSERT_EQ(first.size(), 1);

    // Each move within the time is ignored; 20 tries get ann nowhere.
    for (int i = 1; i <= 20; ++i) {
        // Twenty steps of 60 / 21 seconds come to about 57.1, so even the last try falls within
        // the 60.
        clock.Advance(kBetweenMoves / 21);
        Place(ann, 60 + i * 0.0001, 10);
        ASSERT_EQ(distances(), first) << i;
    }
    // About 117 seconds have now passed since the place that was accepted. The next one, some 550
    // m further north than it, has to count.
    clock.Advance(kBetweenMoves);
    Place(ann, 60.01, 10);
    EXPECT_NE(distances(), first);
}

TEST_F(FriendsTest, APlayerIsSeenAtTheSamePlaceAfterEachRestartAndAKeyThatCannotBeReadIsMadeAnew) {
    // Were each start to blur anew, an asker could average what it sees over a host's restarts.
    const auto seen = [&] {
        Place(bob, 60, 10);
        Place(ann, 60.005, 10.001);
        const auto reply = ann.Call<G2C_GetNearByAck>(C2G_GetNearByReq());
        // -1 stands for a list that does not hold exactly one player, as no distance is negative.
        return reply.nears_size() == 1 ? reply.nears(0).distance() : -1.0;
    };
    const auto restart = [&] {
        Restart();
        ann = Named("Ann");
        bob = Named("Bob");
    };
    const double first = seen();
    const std::filesystem::path keyFile = options.dataFolder / "nearby.key";
    const std::optional<std::string> key = engine::ReadFile(keyFile);
    ASSERT_TRUE(key);
    using std::filesystem::perms;
    // Where players are seen depends on this key, so other users of the host must not be able to
    // read it.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    for (int i = 0; i < 3; ++i) {
        restart();
        // Exact comparison is right here: the same key and the same places have to give the very
        // same number.
        EXPECT_EQ(seen(), first) << "after restart " << i;
    }
    EXPECT_EQ(engine::ReadFile(keyFile), key);

    for (const char* unreadable : {"", "not a key at all", "00112233445566778899aabbccddeeff00"}) {
        engine::WriteFile(keyFile, unreadable);
        restart();
        const std::optional<std::string> made = engine::ReadFile(keyFile);
        ASSERT_TRUE(made);
        EXPECT_NE(made, key) << unreadable;
        // Two characters for each byte of the key, and one more.
        EXPECT_EQ(made->size(), 2 * server::Friends::kBlurKeyBytes + 1) << unreadable;
        // A second restart shows that the new key can be read back, rather than being replaced at
        // each start.
        restart();
        EXPECT_EQ(engine::ReadFile(keyFile), made) << "kept once made";
    }
}

TEST_F(FriendsTest, AChatLineReachesItsChannelAndItsSender) {
    Follow(bob, ann.id); // Friend chat goes only where one follows the other.
    struct Case {
        ChatType channel;
        int64_t param;
        std::vector<TestClient*> hearers;
    };
    // Neither of Ann and Bobbin follows the other, so that line reaches nobody, not even Ann. Ann
    // is in no room, so a room line comes back to her alone, and a channel of an unknown number is
    // dropped.
    for (const auto& [channel, param, hearers] :
         {Case{ChatType::WorldChat, 0, {&ann, &bob, &bobbin}}, Case{ChatType::FriendChat, bob.id, {&ann, &bob}},
          Case{ChatType::FriendChat, bobbin.id, {}}, Case{ChatType::RoomChat, 0, {&ann}}, Case{ChatType{9}, 0, {}}}) {
        auto talk = About<C2G_TalkTo>(param == 0 ? bob.id : param); // A friend line's param is its target.
        talk.set_type(static_cast<int>(channel));
        talk.set_words("Honk");
        talk.set_param(99); // On a world line this would forge an invitation.
        ann.Send(talk);
        // Ann is synced first, so her line has been handled by the time the others are asked.
        for (TestClient* client : {&ann, &bob, &bobbin}) {
            client->Sync();
            const auto line = client->Take<D2C_TalkGet>();
            ASSERT_EQ(line.has_value(), std::ranges::count(hearers, client) > 0) << talk.type();
            if (!line) continue;
            EXPECT_EQ(line->words(), "Honk");
            EXPECT_EQ(line->sender().name(), "Ann");
            // The row's value, not the 99 that was sent: the target's id on a friend line and 0
            // elsewhere.
            EXPECT_EQ(line->param(), param);
            EXPECT_EQ(line->time(), clock.UnixMillis());
        }
    }
}

} // namespace

TEST_F(FriendsTest, ChatTakesWhatTheClientsLockLetsThroughAndNoFlood) {
    struct Case {
        const char* sender;
        ChatType channel;
        /// Seconds to wait, then lines to send.
        std::vector<std::pair<double, int>> steps;
        int heard;
    };
    // In the first two rows five lines pass at once, and four seconds later one more. In the third
    // and fourth nothing is lost: 4 * 3 = 12 and 1 + 1 + 3 + 3 = 8.
    for (const auto& [sender, channel, steps, heard] : {
             Case{"flood", ChatType::WorldChat, {{0, 1000}}, 5},
             Case{"flood later", ChatType::WorldChat, {{0, 1000}, {4, 1000}}, 6},
             // Three lines lock the client for fifteen seconds.
             Case{"locked", ChatType::WorldChat, {{0, 3}, {15, 3}, {15, 3}, {15, 3}}, 12},
             // Two at the end of a window of ten seconds, then three at the start of the next.
             Case{"across", ChatType::WorldChat, {{0, 1}, {9.9, 1}, {0.1, 3}, {15, 3}}, 8},
             // The client does not limit a friend's lines, but a flood of them fills nobody's queue.
             Case{"friend", ChatType::FriendChat, {{0, 1000}, {1, 1000}}, 11},
         }) {
        // A new account for each row, so that no row starts with what an earlier one left of its
        // allowance.
        TestClient speaker = Login(sender);
        Follow(speaker, bobbin.id);
        auto line = About<C2G_TalkTo>(bobbin.id);
        line.set_type(static_cast<int>(channel));
        // The words name the row, which lets Bobbin count only the lines that belong to it.
        line.set_words(sender);
        for (const auto& [wait, lines] : steps) {
            clock.Advance(wait);
            for (int i = 0; i < lines; ++i) speaker.Send(line);
            // The lines of this step have to be handled before the clock moves on, or they would
            // be judged at a later time.
            speaker.Sync();
        }
        bobbin.Sync();
        int count = 0;
        while (const auto got = bobbin.Take<D2C_TalkGet>()) count += got->words() == sender;
        EXPECT_EQ(count, heard) << sender;
    }
}
