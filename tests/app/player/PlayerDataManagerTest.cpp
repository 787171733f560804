/*
 * Sends server messages to the player data manager and checks the lists, counters, stored name and
 * notices that result. Push builds a message from protobuf text and hands it to MsgListener, the
 * way in for most cases; login and connection results are passed to the manager directly. The
 * fixture has already signed in account 1, so a message counts as the player's own when it carries
 * that number. Cases that look at a notice build the toast first, except the one about a notice
 * that has to wait.
 */
#include <google/protobuf/text_format.h>

#include "app/player/PlayerDataManager.h"
#include "app/player/RandomNames.h"
#include "app/progress/DataPersist.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Strings.h"
#include "net/session/BattleServerHelper.h"
#include "net/session/MsgListener.h"
#include "protocol/Account.pb.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/Social.pb.h"
#include "support/UiTest.h"
#include "ui/screens/UIToast.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

// Text that does not parse fails the test and returns before anything is sent, so a misspelt field
// cannot pass for a message that was ignored.
template <class Message>
void Push(const std::string& fields = {}) {
    Message message;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &message)) << fields;
    MsgListener::Send(message);
}

std::vector<int64_t> Ids(const FriendList& friends) {
    std::vector<int64_t> ids;
    for (const auto& entry : friends) ids.push_back(entry->accountid());
    return ids;
}

/// Signed in as account 1.
struct PlayerData : UiTest {
    // The member initialiser below runs before this body, so the manager already exists when the
    // push arrives.
    PlayerData() { Push<G2C_SyncPlayerData>("playerData { accountID: 1 name: 'Me' }"); }

    Ref<PlayerDataManager> data = Spawn<PlayerDataManager>();
};

} // namespace

TEST_F(PlayerData, OnlyAChosenNameIsStored) {
    for (const std::string& name : {std::string(), options.settings.Get("placeholderName")}) {
        Push<G2C_SyncPlayerData>("playerData { accountID: 1 name: '" + name + "' }");
        EXPECT_EQ(data->roleData.Name, name);
        // "Me" was stored by the fixture's push. The empty name and the placeholder reach roleData
        // but must not overwrite it.
        EXPECT_EQ(DataPersist::GetString("PlayerName"), "Me");
    }
}

TEST_F(PlayerData, PushesWithoutTheirRecordAreIgnored) {
    // An unset protobuf submessage reads as one full of defaults, so without a check for its
    // presence this push would turn account 1 into account 0.
    Push<G2C_SyncPlayerData>();
    Push<D2C_SyncFriendAdd>("isFans: 1");
    Push<D2C_TalkGet>("words: 'hi'");
    Push<MP2C_FirstEnterMap>("gamers { userID: 4 }");
    Push<MP2C_GamerEnterMap>();
    EXPECT_EQ(data->roleData.AccountID, 1);
    EXPECT_THAT(data->friendFansData, IsEmpty());
    EXPECT_THAT(data->chatWorldDatas, IsEmpty());
    EXPECT_THAT(data->players, IsEmpty());
}

TEST_F(PlayerData, FriendsStaySortedThroughEveryPush) {
    Push<D2C_InitFriendData>(R"(fans { accountID: 2 playerState: -1 lastLoginTime: 100 }
                                fans { accountID: 3 playerState: -1 lastLoginTime: 200 }
                                fans { accountID: 4 playerState: 4 }
                                fans { accountID: 7 playerState: 100 }
                                idols { accountID: 2 playerState: -1 })");
    Push<D2C_SyncFriendAdd>("isFans: 1 cFriendData { accountID: 5 playerState: 0 }");
    // State 0 ranks with 100, so 5 and 7 come before 4, whose state is 4. The two at -1 follow,
    // the later login first: 3 at 200, then 2 at 100.
    EXPECT_THAT(Ids(data->friendFansData), ElementsAre(5, 7, 4, 3, 2));

    Push<D2C_SyncFriendPlayerState>("accountID: 2 playerState: 0");
    Push<D2C_SyncFriendRemove>("isFans: 1 accountID: 7");
    // With isFans at 0 this does not touch the fans, so 5 is still among them below.
    Push<D2C_SyncFriendRemove>("isFans: 0 accountID: 5");
    Push<D2C_HandleAddLike>("senderAccountID: 5"); // Its search fails without a gate, quietly.
    EXPECT_THAT(Ids(data->friendFansData), ElementsAre(2, 5, 4, 3));
    // One state push updates both entries of account 2, and the 0 it carried is stored as 100.
    EXPECT_EQ(data->getFriend(2, false)->playerstate(), 100);
}

TEST_F(PlayerData, ChatIsCappedCountedAndSplitIntoConversations) {
    // Sends 101 messages, "0" to "100"; the cap of 100 drops the oldest, which leaves "1" in
    // front.
    for (int i = 0; i <= 100; ++i) Push<D2C_TalkGet>(fmt::format("words: '{}' sender {{ accountID: 9 }}", i));
    EXPECT_EQ(data->chatWorldDatas.size(), 100u);
    EXPECT_EQ(data->chatWorldDatas.front()->msg, "1");

    Push<D2C_TalkGet>("type: 1 sender { accountID: 42 } param: 1");
    Push<D2C_TalkGet>("type: 1 sender { accountID: 1 } param: 42");
    Push<D2C_TalkGet>("type: 1 sender { accountID: 1 } param: 43");
    Push<D2C_TalkGet>("type: 2 sender { accountID: 42 }");
    Push<D2C_TalkGet>("type: 3 sender { accountID: 43 }");
    // The conversation with 42 joins what 42 sent and what was sent to 42, but not the message to
    // 43.
    EXPECT_EQ(data->GetChatDatas(1, 42).size(), 2u);
    // The player's own two messages are not counted, just the one received.
    EXPECT_EQ(data->GetChatFriendsNum(), 1);
    // Types 2 and 3 share this counter.
    EXPECT_EQ(data->GetChatTeamNum(), 2);

    // A new sync clears the conversations and the counts, even for the same account.
    Push<G2C_SyncPlayerData>("playerData { accountID: 1 }");
    EXPECT_THAT(data->chatFriendDatas, IsEmpty());
    EXPECT_EQ(data->GetChatTeamNum(), 0);
}

TEST_F(PlayerData, TheRoomListsEachPlayerOnce) {
    Push<MP2C_FirstEnterMap>("gamers { bundle { accountID: 8 } isBot: 2 } gamers { bundle { accountID: 1 hat: 3 } }");
    // Account 8 is already listed as a bot. Its new record replaces the old one, so the size stays
    // 2 and the missing isBot reads as false.
    Push<MP2C_GamerEnterMap>("gamer { bundle { accountID: 8 } }");
    EXPECT_EQ(data->players.size(), 2u);
    EXPECT_EQ(data->roleData.info.Hat, 3);
    EXPECT_FALSE(data->getPlayer(8)->isBot);

    Push<MP2C_LeaveGame>("accountID: 8");
    // An index is valid until the next departure: with 8 gone, account 1 is at 0.
    EXPECT_EQ(data->getPlayerIndex(1), 0);
    data->ExitGame();
    EXPECT_THAT(data->players, IsEmpty());
}

TEST_F(PlayerData, ARefusedVersionWaitsForAScreenManagerAndThenQuits) {
    data->LoginOK(LoginResult::ERROR, LoginType::Login, -1);
    data->ConnectAsyncOK(LoginResult::ERROR, LoginType::Login, 0);
    // Lets a step pass with no screen manager. The refusal has to outlive it, and the second
    // failure must not take its place.
    Step();
    BuildUi(BuildToast);
    driver.Wait("UIToast");
    EXPECT_THAT(Driver::TextOf("UIToast"), HasSubstr("请更新游戏"));
    driver.Click("Close");
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(PlayerData, OnlyAnUnreachableMatchServerIsRetried) {
    BuildUi(BuildToast);
    data->ConnectAsyncOK(LoginResult::ERROR, LoginType::Login, -2);
    EXPECT_THAT(Driver::TextOf("UIToast"), HasSubstr("请重试-2"));
    driver.Click("BtnOk");
    // The flag sits in a shared instance and nothing here clears it, so the case that must leave
    // it false comes first.
    EXPECT_FALSE(BattleServerHelper::ins.mReConnect);

    data->ConnectAsyncOK(LoginResult::ERROR, LoginType::Login, 0);
    driver.Click("BtnOk");
    EXPECT_TRUE(BattleServerHelper::ins.mReConnect);
}

TEST_F(PlayerData, NothingReplacesTheMaintenanceNotice) {
    BuildUi(BuildToast);
    Push<G2C_ForceUpdate>();
    Push<G2C_Actor_KickGamer_Ntt>();
    MsgListener::SendMessage(ListenerType::NetDisconnect);
    // The kick and the disconnect arrive later, yet the text is still the one about maintenance.
    EXPECT_THAT(Driver::TextOf("UIToast"), HasSubstr("维护"));
}

TEST_F(PlayerData, EveryLanguageDrawsFromTheOneNicknameTable) {
    const auto& names = RandomNames::RandomNameArray();
    if (!LanguageManager::instance) Spawn<LanguageManager>();
    for (const E_LanguageType language : {E_LanguageType::English, E_LanguageType::Japanese}) {
        LanguageManager::instance->currLanguageType = language;
        // Draws are random, so several are checked for each language.
        for (int draw = 0; draw < 20; ++draw) EXPECT_THAT(names, testing::Contains(RandomNames::Draw()));
    }
}

TEST(Nicknames, AllLoadAtALengthThatFits) {
    const auto& names = RandomNames::RandomNameArray();
    EXPECT_EQ(names.size(), 3142u);
    for (const auto& name : names)
        EXPECT_THAT(engine::Utf16Length(name), testing::AllOf(testing::Ge(2), testing::Le(14)));
}
