/*
 * Checks the friends menu with a client and server: finding, following and removing players,
 * inviting them to a game, and the list of players nearby. The player's own actions go through the
 * widgets or `LoginHelper`, those of others through further clients, so the lists change from both
 * sides. For the nearby list, `LocationHelp` gets a position from the device or the bridge and
 * sends it to the server, which answers with distances.
 */
#include "app/config/ServerGameConfig.h"
#include "engine/time/Time.h"
#include "net/session/LoginHelper.h"
#include "social/friends/UIMenuFriend.h"
#include "social/location/LocationHelp.h"
#include "social/menus/MenuUI.h"
#include "social/widgets/PresenceText.h"
#include "support/SocialTest.h"

using testing::AllOf, testing::HasSubstr;
using ZORP::FriendTab, ZORP::LocationHelp, ZORP::UIFriendListItem, ZORP::UIMenuFriend;

namespace {

// The tests call `Arrive` themselves, because some have to set options before the client starts.
struct FriendsMenu : SocialTest {
    void Search(const std::string& text) {
        Press("AddFriend");
        Fill("Query", text);
        Snapshot("find");
        Press("FindFriend/Panel/Search");
    }

    // Makes this player follow the peer. `FollowMe` goes the other way, and the two lists are
    // separate.
    void Follow(const TestClient& peer) {
        LoginHelper::ins.MakeFriend(peer.id);
        driver.Run(0.2);
    }

    TestClient PeerAt(double latitude, double longitude) {
        TestClient peer = Peer("Neighbour", 5);
        C2G_SyncLocation place;
        place.set_lat(latitude);
        place.set_lng(longitude);
        peer.Send(place);
        return peer;
    }

    static Ref<UIMenuFriend> Menu() { return engine::Scenes::FindOfType<UIMenuFriend>(); }
};

} // namespace

TEST(FriendRowTexts, RoundDown) {
    EXPECT_EQ(UIFriendListItem::DistanceText(999.9), "999m");
    // Distances and times drop their remainder: 2999 m shows as 2km, and 86399 seconds, one short
    // of a day, as 23 hours. Whatever is under an hour, including a negative time, has one common
    // text.
    EXPECT_EQ(UIFriendListItem::DistanceText(1000), "1km");
    EXPECT_EQ(UIFriendListItem::DistanceText(2999), "2km");
    EXPECT_EQ(UIFriendListItem::ReputationTitle(-1), "默默无闻");
    EXPECT_EQ(UIFriendListItem::ReputationTitle(9), "初出茅庐");
    EXPECT_EQ(UIFriendListItem::ReputationTitle(10), "小有名气");
    EXPECT_EQ(PresenceText::LastSeen(3599), "刚刚");
    EXPECT_EQ(PresenceText::LastSeen(-2 * 3600), "刚刚") << "a device clock that is behind";
    EXPECT_EQ(PresenceText::LastSeen(24 * 3600 - 1), "23小时前");
    EXPECT_EQ(PresenceText::LastSeen(50 * 3600), "2天前");
}

TEST_F(FriendsMenu, ASearchLeadsToAFollowThatOnlyThePlayerCanEnd) {
    Arrive();
    TestClient ann = Peer("Ann", 3);
    Press("BTN_FRIEND");
    Search(std::to_string(MyId()));
    Press("PlayerRow/Action");
    EXPECT_TRUE(IsShown("Tips2"));
    // The notice about following oneself gets time to go before the next presses.
    driver.Run(3);

    Search("Ann");
    EXPECT_FALSE(IsShown("Tabs/Fans"));
    Snapshot("results");
    Press("PlayerRow/Action");
    EXPECT_TRUE(Player().checkInIdols(ann.id));
    // Close leaves only the results here. The menu stays open and shows the list of followed
    // players, where Ann's row is looked for below.
    Press("FriendMenu/Wrapper/Close");
    EXPECT_FALSE(IsShown("Tabs/Results"));
    Snapshot("following");

    FollowMe(ann);
    C2G_RemoveFriendReq unfollow;
    unfollow.set_targetaccountid(MyId());
    ann.Call<G2C_RemoveFriendAck>(unfollow);
    driver.Run(0.2);
    // Ann has ended her own follow of the player. That must not take her off the list of those the
    // player follows.
    ASSERT_TRUE(IsShown("PlayerRow"));

    Press("PlayerRow");
    Snapshot("other-card");
    Press("Unfollow");
    Press("Tips3/BtnOk");
    EXPECT_TRUE(IsShown("OtherPlayerCard/Wrapper/Follow"));
    EXPECT_FALSE(IsShown("PlayerRow"));
}

TEST_F(FriendsMenu, ARemovalTakesTheRowOffTheResultsEvenOfAPlayerStillFollowed) {
    Arrive();
    TestClient ann = Peer("Ann", 3);
    Follow(ann);
    FollowMe(ann);
    Press("BTN_FRIEND");
    Search("Ann");
    ASSERT_TRUE(IsShown("PlayerRow"));
    C2G_RemoveFriendReq unfollow;
    unfollow.set_targetaccountid(MyId());
    ann.Call<G2C_RemoveFriendAck>(unfollow);
    driver.Run(0.2);
    // Only Ann's side has ended, so the player still follows her. The row has to go from the
    // results all the same, unlike in the list of followed players.
    EXPECT_TRUE(Player().checkInIdols(ann.id));
    EXPECT_FALSE(IsShown("PlayerRow"));
}

TEST_F(FriendsMenu, AReusedRowShowsItsOwnPlayersLastLogin) {
    Arrive();
    const auto lastSeen = [](int hoursAgo) {
        const auto player = std::make_shared<C_FriendData>();
        player->set_playerstate(static_cast<int>(ActorOnlineState::OffLine));
        // The server's times are in milliseconds. The product is an `int`, which is enough for up
        // to 596 hours.
        player->set_lastlogintime(engine::Time::UnixMillis() - hoursAgo * 3'600'000);
        return player;
    };
    // The two lists have one player each, so the second tab can show its player in the row that
    // the first has used. 5 hours and 50 hours, which reads as 2 days, share no digit, so a text
    // left over from the first would be noticed.
    Player().friendIdolsData = {lastSeen(5)};
    Player().friendFansData = {lastSeen(50)};
    Press("BTN_FRIEND");
    EXPECT_THAT(TextOf("PlayerRow/Online"), HasSubstr("5"));
    EXPECT_FALSE(IsShown("PlayerRow/Score") || IsShown("ScoreTitle")) << "a heading over an empty column";
    Press("Tabs/Fans");
    EXPECT_THAT(TextOf("PlayerRow/Online"), HasSubstr("2"));
}

TEST_F(FriendsMenu, InviteModeInvitesOnlyIdlePlayers) {
    Arrive();
    TestClient ann = Peer("Ann"), bob = Peer("Bob");
    Follow(ann);
    Follow(bob);
    // Bob goes offline but stays in the list. The loop below presses the button of every row it
    // finds, and only Ann may end up invited.
    bob.Close();
    driver.Run(1);
    ZORP::MenuUI::ins->OnClickFriend(UIMenuFriend::kInviteMode);
    driver.Run(0.5);
    EXPECT_FALSE(IsShown("Tabs/Nearby"));
    for (const auto& button : engine::Scenes::FindAll("PlayerRow/Action")) driver.Click(button);
    EXPECT_THAT(ServerGameConfig::ins.mInviteList, testing::ElementsAre(ann.id));
    Snapshot("invite");
}

TEST_F(FriendsMenu, WithoutALocationTheNearbyTabSaysHowToSetOne) {
    Arrive();
    Press("BTN_FRIEND");
    Press("Tabs/Nearby");
    Press("Tips3/BtnOk");
    EXPECT_THAT(TextOf("Tips2"), HasSubstr("location"));
    Snapshot("location-off");
}

TEST_F(FriendsMenu, NearbyPlayersAreListedOnceTheFixIsSentButNeverOnAnotherTab) {
    // The setting has to be there before `Arrive` starts the client.
    options.settings["location"] = "39.9, 116.4";
    Arrive();
    const TestClient neighbour = PeerAt(39.905, 116.4);
    Press("BTN_FRIEND");
    Press("Tabs/Nearby");
    driver.Run(1);

    LocationHelp::ins()->Object().DestroyNow();
    Press("Tabs/Fans");
    // Nearby is chosen and left again with no frame in between, so what it asked for can only come
    // back while Fans is open. Those players must not appear there.
    Menu()->UIResponse_Select(FriendTab::Nearby);
    Menu()->UIResponse_Select(FriendTab::Fans);
    driver.Run(0.5);
    EXPECT_FALSE(IsShown("PlayerRow"));

    Press("Tabs/Nearby");
    // 556 m away, seen within the server's blur of it and always in metres.
    EXPECT_THAT(TextOf("PlayerRow"), AllOf(HasSubstr("Neighbour"), testing::ContainsRegex("\n[0-9]+m\n")));
    EXPECT_TRUE(IsShown("ScoreTitle"));
    Snapshot("nearby");
}

TEST_F(FriendsMenu, TheBridgeGivesAFixTooAndOnlyTheFirstIsSent) {
    options.settings["location"] = "10,20";
    Arrive();
    const auto location = LocationHelp::ins();
    // An answer is two numbers joined by `#`. An empty one, one with a missing or a third part,
    // and one that isn't a number are all turned down and leave no fix behind.
    for (const char* answer : {"", "10", "10#", "10#20#30", "nan#1"}) location->OnLocationComplete(answer);
    EXPECT_FALSE(location->isLocationOK);

    location->useType = 1;
    location->BeginGetLocation();
    driver.Run(1.5);
    // The first fix, 10 and 20 from the setting, has been sent by now. This second one changes the
    // local latitude, but the server must keep the first, which the neighbour's distance then
    // proves.
    location->OnLocationComplete("50#60");
    driver.Run(0.2);
    EXPECT_EQ(location->Latitude, 50);
    // The first fix, seen within the server's blur of it: the second is thousands of kilometres away.
    EXPECT_LT(PeerAt(10, 20).Call<G2C_GetNearByAck>(C2G_GetNearByReq()).nears().at(0).distance(), 1000);
}
