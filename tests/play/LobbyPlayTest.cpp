/*
 * Plays the lobby as a player meets it: the first start in each language, searching for a match,
 * rooms, adverts, feedback, invitations and the wardrobe. Most tests begin in a lobby that has
 * been reached already, change the configuration and reload so that the screens are built from it.
 * Those that need a missing gate dispose of the login connection and set the stop flag before they
 * search or send.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/screens/UIManager.h"
#include "engine/widgets/InputField.h"
#include "lobby/home/Feedback.h"
#include "lobby/home/UIGameLogin.h"
#include "net/session/LoginHelper.h"
#include "net/session/MsgListener.h"
#include "protocol/Rooms.pb.h"
#include "protocol/Social.pb.h"
#include "support/Adverts.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

using testing::HasSubstr;

namespace {

struct LobbyPlay : PlayTest {
    void SetUp() override {
        EnterLobby();
        Lobby::Arrive(driver);
    }

    // Works only while the lobby's scene is loaded, because the login screen is looked up anew
    // each time.
    static bool IsSearching() { return engine::Scenes::FindOfType<UIGameLogin>()->isMatching; }

    // Refers to the one shared configuration, so an assignment in a test is what the lobby reads
    // on its next reload.
    ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
};

// Has no SetUp that enters the lobby, because the language has to be chosen before the start.
struct LobbyLanguage : PlayTest, testing::WithParamInterface<std::pair<const char*, const char*>> {};

} // namespace

TEST_P(LobbyLanguage, AFirstStartEndsInTheLobbyLoggedIn) {
    const auto [language, createRoom] = GetParam();
    options.settings["language"] = language;
    EnterLobby();
    Lobby::Arrive(driver);
    // The login is answered some time after the lobby appears, so the test waits up to five
    // seconds for it.
    EXPECT_TRUE(driver.RunUntil([] { return ServerGameConfig::ins.mLogin; }, 5));
    EXPECT_THAT(Driver::TextOf("BTN_CREATE"), HasSubstr(createRoom));
    EXPECT_FALSE(Adverts::IsOnScreen());
    Snapshot(std::string("lobby_") + language);
}

INSTANTIATE_TEST_SUITE_P(Each, LobbyLanguage,
                         testing::Values(std::pair{"zh-Hans", "创建房间"}, std::pair{"zh-Hant", "建立房間"},
                                         std::pair{"en", "Create room"}, std::pair{"ja", "ルーム作成"}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(LobbyPlay, ACancelledSearchFindsNothingAndTheNextOneEntersAMatch) {
    config.PassOpen = false; // Its screen would cover the lobby.
    Lobby::PressClassic(driver);
    driver.Run(1);
    ASSERT_TRUE(IsSearching());
    driver.Click("BTN_SHOP");
    // While a search runs, the shop stays shut and a tip says so.
    EXPECT_TRUE(IsShown("Tip") && !IsShown("shop"));
    Snapshot("searching");

    Lobby::PressClassic(driver);
    // A cancelled search that was still alive would bring a match within these eight seconds and
    // leave the lobby.
    driver.Run(8);
    ASSERT_EQ(engine::Scenes::CurrentName(), "GameLogin");
    EXPECT_FALSE(IsSearching());

    Lobby::PressRariredo(driver);
    WaitForScene("SampleScene");
    EXPECT_EQ(XGlobal::gameMode, GameMode::Rariredo);
}

TEST_F(LobbyPlay, ASearchWithoutAGateBlamesTheNetworkAndCanStillBeCancelled) {
    config.HideAndSeekOpen = 1;
    Lobby::Reload(driver);
    LoginHelper::ins.Dispose();
    ServerGameConfig::ins.mStopServer = true;
    // Kept to prove later that cancelling restores the button's text, counter included.
    const std::string idle = Driver::TextOf("StartRariredoAtOnce");
    driver.Click("StartRariredoAtOnce");
    // Half a second past 30, the counter reads 30 and the network panel has not opened by itself.
    // The button for it can be clicked a second later.
    driver.Run(30.5);
    EXPECT_THAT(Driver::TextOf("StartRariredoAtOnce"), HasSubstr("(30)"));
    EXPECT_FALSE(IsShown("UI_Net"));
    driver.Run(1);
    driver.Click("BTN_NET");
    EXPECT_TRUE(IsShown("UI_Net"));
    Snapshot("network");

    Lobby::PressClassic(driver); // The other mode's button cancels too.
    EXPECT_EQ(Driver::TextOf("StartRariredoAtOnce"), idle);
    // With the search gone, pressing the button must not leave the panel open.
    Press("BTN_NET");
    driver.Run(2);
    EXPECT_FALSE(IsShown("UI_Net"));
}

TEST_F(LobbyPlay, ClassicDuringASearchOpensThePassAgainAndTakesItsMode) {
    config.HideAndSeekOpen = 1;
    Lobby::Reload(driver);
    LoginHelper::ins.Dispose();
    ServerGameConfig::ins.mStopServer = true;
    driver.Click("StartRariredoAtOnce");
    driver.Run(1.5);
    // The first click on the other mode does not cancel: the pass opens over the running search,
    // which goes on in the classic mode.
    driver.Click("StartClassic");
    driver.Run(0.4);
    EXPECT_TRUE(IsShown("GataPass") && IsSearching());
    EXPECT_EQ(XGlobal::gameMode, GameMode::Classic);
    Snapshot("pass_during_search");
}

TEST_F(LobbyPlay, TheNetworkPanelShowsOverThePassAndLeavesItsButtonFree) {
    LoginHelper::ins.Dispose();
    ServerGameConfig::ins.mStopServer = true;
    Lobby::PressClassic(driver);
    // The button appears a little after 30 seconds, so 32 are allowed. The click would throw if
    // the pass covered it.
    driver.Click(driver.Wait("BTN_NET", 32));
    Snapshot("network_pass");
    Lobby::PressClassic(driver);
    EXPECT_FALSE(IsSearching());
}

TEST_F(LobbyPlay, TheSearchWaitsForAPetTrial) {
    // At 100 percent the offer of a pet is certain to come before the search.
    config.GameStartListProbability = "100";
    Lobby::PressClassic(driver);
    EXPECT_FALSE(IsSearching());
    Snapshot("pet_offer");
    driver.Click("ADPetBtn");
    Adverts::WatchToTheEnd(driver);
    driver.Run(0.4);
    Snapshot("pet_lent");
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Frog");
    // Closing the window is what lets the search begin. Until then the start is held back, even
    // after the video.
    driver.Click("GetTrailPet/Close");
    EXPECT_TRUE(IsSearching());
}

TEST_F(LobbyPlay, TheStartsAreGreyAndSayWhyWhileTheNameIsEmpty) {
    const auto field = engine::Scenes::FindOfType<UIGameLogin>()->nameInput;
    // One letter and one Backspace empty the field through real key input, so the lobby reacts as
    // it does to typing.
    field->SetText("a");
    driver.Click(field->Object());
    for (const bool down : {true, false}) driver.SetKey(engine::Key::Backspace, down);
    EXPECT_TRUE(IsShown("NameNeeded") && !CanPress("StartClassic"));
    Snapshot("nameless");

    Press("Player/BTN_RANDNAME");
    EXPECT_TRUE(!IsShown("NameNeeded") && CanPress("StartClassic"));
}

TEST_F(LobbyPlay, TheGreetingWindowsOpenOnceInARunAndStartNoSearch) {
    config.OpenGameList = "Suit,GoldWheel";
    config.OpenGameListProbability = "100";
    // SetUp has already opened the lobby once, so the mark of a first opening is set again by
    // hand.
    XGlobal::Instance->firstOpen = true;
    Lobby::Reload(driver);
    Press("Suit/Panel/Close");
    // The windows come one after the other: the second can be closed once the first has gone.
    Press("GoldWheel/Panel/Close");
    EXPECT_FALSE(IsSearching());

    Lobby::Reload(driver);
    // The chance is still 100 percent, so only the spent first opening keeps the window away.
    EXPECT_FALSE(IsShown("Suit"));
}

TEST_F(LobbyPlay, FreeGoldIsPaidForWholeVideosUntilTheDaysLimit) {
    // One paid video is the whole allowance. The advert closed early must use up none of it, or
    // the second one would pay nothing.
    config.ADGoldNumber = 1;
    driver.Click("Button_get");
    Adverts::CloseEarly(driver);
    EXPECT_EQ(LocalDB::GetGold(), 0);

    // Leaves time for the closed advert to go and the button to be free again.
    driver.Run(2);
    driver.Click("Button_get");
    Adverts::WatchToTheEnd(driver);
    driver.Run(0.4);
    Snapshot("free_gold");
    Press("CloseButton");
    EXPECT_THAT(Driver::TextOf("TopBar/Gold"), HasSubstr("100"));
    EXPECT_FALSE(IsShown("UI_ADGold"));

    config.ADGoldNumber = 0; // Served lower during the day: the count is past it, and no more is paid.
    Lobby::Reload(driver);
    EXPECT_FALSE(IsShown("UI_ADGold"));
}

TEST_F(LobbyPlay, AWrongCodeIsRefusedAndARoomCanBeCreated) {
    Press("BTN_JOIN");
    driver.Click("RoomCode");
    driver.Type("fff");
    Press("Join");
    // The refusal comes from the gate, so it needs a moment to arrive.
    driver.Wait("Tips2", 2);
    Snapshot("join");
    Press("JoinRoomClose");

    Press("BTN_CREATE");
    Press("RariredoRoom");
    Snapshot("create");
    driver.Click("Create");
    WaitForScene("SampleScene");
    // The choice made on the page has to reach the settings of the room, and its creator has to be
    // the master.
    EXPECT_EQ(ServerGameConfig::ins.mGameMode, static_cast<int>(GameMode::Rariredo));
    EXPECT_TRUE(XGlobal::isMaster);
}

TEST_F(LobbyPlay, FeedbackNeedsBothFields) {
    Press("BTN_FEEDBACK");
    // The first round sends with both fields empty and the second with only the contact filled.
    // Both are refused with a tip, and the window keeps what was typed. After the loop both fields
    // are filled and the message goes out.
    for (const char* field : {"Feedback/Panel/Contact", "Feedback/Panel/Content"}) {
        Press("Feedback/Panel/Send");
        ASSERT_TRUE(IsShown("Feedback") && IsShown("Tip"));
        driver.Click(field);
        driver.Type("honk");
    }
    Snapshot("feedback");
    Press("Feedback/Panel/Send");
    EXPECT_FALSE(IsShown("Feedback"));
    EXPECT_THAT(Driver::TextOf("Tip"), HasSubstr("Thank you"));
}

TEST_F(LobbyPlay, FeedbackThatCannotLeaveSaysThatItWaits) {
    LoginHelper::ins.Dispose();
    ServerGameConfig::ins.mStopServer = true;
    Press("BTN_FEEDBACK");
    for (const char* field : {"Feedback/Panel/Contact", "Feedback/Panel/Content"}) {
        driver.Click(field);
        driver.Type("honk");
    }
    Press("Feedback/Panel/Send");
    EXPECT_THAT(Driver::TextOf("Tip"), HasSubstr("next search"));
    // The message is kept and not dropped, and the tip tells the player when it will be sent.
    EXPECT_EQ(Feedback::Waiting().size(), 1u);
    Snapshot("feedback_kept");
}

TEST_F(LobbyPlay, TheConfigurationSwitchesItsButtons) {
    config.ADGold = config.WeekendDrawOpen = config.CouponOpen = config.PassOpen = false;
    config.ProbabilityDay = 0;
    // The buttons are shown or hidden while the lobby is built, so the switches take effect with
    // the reload.
    Lobby::Reload(driver);
    for (const char* name : {"UI_ADGold", "BTN_WEEKEND", "BTN_PET", "BTN_PASS", "BTN_SUIT", "StartRariredoAtOnce"})
        EXPECT_FALSE(IsShown(name)) << name;

    Press("StartRariredo");
    Press("MatchRariredo");
    Snapshot("rariredo_page");
    Press("RariredoPage/Panel/Close");
    // Closing is refused while the search runs: the page stays and the search goes on.
    EXPECT_TRUE(IsShown("RariredoPage") && IsSearching());
}

TEST_F(LobbyPlay, InvitationsAndNewFansShowTheirSendersNameLiterally) {
    D2C_CustomGameInvite invite;
    // The tag in the name must appear as typed. If it were read as markup, the later check for the
    // whole text would fail.
    invite.mutable_sender()->set_name("<b>Ann");
    invite.mutable_config();
    invite.set_gameroomid(12345);
    MsgListener::Send(invite);
    driver.Run(0.4);
    Snapshot("invitation");
    Press("InviteGame/BtnOk");
    driver.Wait("Tips2", 2); // The gate knows no such room.

    D2C_SyncFriendAdd fan;
    fan.set_isfans(1);
    *fan.mutable_cfrienddata() = invite.sender();
    fan.mutable_cfrienddata()->set_avatarid(999);
    MsgListener::Send(fan);
    // Opened directly as a popup, so that both windows are up at once and can be compared.
    UIManager::Instance->ShowUI(UiType::Popup, "UICustomInvite", invite);
    driver.Run(0.4);
    Snapshot("fan");
    for (const char* window : {"IdolTips", "UICustomInvite"}) EXPECT_THAT(Driver::TextOf(window), HasSubstr("<b>Ann"));
    // Nobody touches the windows, so both must close by themselves within ten seconds.
    driver.Run(10);
    EXPECT_FALSE(IsShown("IdolTips") || IsShown("UICustomInvite"));
}

namespace {

// Does not enter the lobby on its own, so that the test can set the window size first.
struct NarrowLobby : PlayTest {};

} // namespace

// In a 4:3 window the wardrobe's room is cropped at its sides, never stretched.
TEST_F(NarrowLobby, TheWardrobeKeepsItsRoomInShape) {
    options.screenSize = {1024, 768};
    EnterLobby();
    Lobby::Arrive(driver);
    driver.Click("BTN_SHOP");
    driver.Wait("shop/Room");
    driver.Run(0.1);
    Snapshot("wardrobe-4-3");
    const engine::Rect room = Driver::FindShown("shop/Room")->Get<engine::UiRect>()->ScreenBounds();
    // The room keeps its ratio of 1.775. Filling a height of 768 takes a width of about 1363, so
    // roughly 170 pixels fall outside the window on either side.
    EXPECT_NEAR(room.Size().x / room.Size().y, 1136.0f / 640, 0.01f);
    // The picture must still reach all four edges. Half a pixel is allowed for rounding.
    EXPECT_TRUE(room.min.x <= 0.5f && room.min.y <= 0.5f && room.max.x >= 1023.5f && room.max.y >= 767.5f);
}
