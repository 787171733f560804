/*
 * Runs a whole client against a server and follows a player's name and head through each place
 * that holds them: the account's role data, the progress kept on the device, the lobby's widgets
 * and what another client finds by search. An edit starts in one field, and the checks then read
 * the other places, so a value that reaches only some of them fails. Tests built on `Profile`
 * start with the player already in the lobby, while those on `FirstStart` launch by themselves and
 * can look at the time before arrival.
 */
#include "app/player/RandomNames.h"
#include "app/progress/ProgressKeys.h"
#include "engine/Application.h"
#include "engine/widgets/Image.h"
#include "match/actor/Actor.h"
#include "protocol/Version.h"
#include "social/menus/MenuUI.h"
#include "social/menus/UIManager.h"
#include "support/SocialTest.h"

namespace {

struct Profile : SocialTest {
    Profile() { Arrive(); }

    C_FriendData AsOthersSeeMe() {
        // A rename needs a moment to reach the server. Without this run the search below could
        // still find the old name. `at(0)` throws when nothing is found, which fails the test.
        driver.Run(0.2);
        C2G_SearchPlayerReq search;
        search.set_accountid(MyId());
        return Peer("Onlooker").Call<G2C_SearchPlayerAck>(search).searchresults().at(0);
    }
};

} // namespace

TEST_F(Profile, ANewPlayerGetsANameFromTheTableAndKeepsItInAMatch) {
    const std::string name = Player().roleData.Name;
    ASSERT_FALSE(name.empty());
    // The name is looked for inside an entry and need not equal it, so an entry that was shortened
    // to fit still counts.
    EXPECT_TRUE(std::ranges::any_of(RandomNames::RandomNameArray(),
                                    [&](const std::string& entry) { return entry.find(name) != entry.npos; }));
    EXPECT_FALSE(PlayerDataManager::IsPlaceholderName(name));
    EXPECT_EQ(AsOthersSeeMe().name(), name);
    EXPECT_EQ(TextOf("PlayerInfo/Name"), name);
    EXPECT_EQ(TextOf("NameInput"), name);
    EXPECT_EQ(TextOf("PlayerInfo/Id"), std::to_string(MyId()));

    Lobby::PressClassic(driver);
    WaitForScene("SampleScene");
    // There is no local actor until the match has spawned one, so this wait has to come before the
    // dereference below.
    ASSERT_TRUE(driver.RunUntil([] { return static_cast<bool>(Actor::Local()); }));
    EXPECT_EQ(Actor::Local()->Object().Name(), name);
}

TEST_F(Profile, AnAccountWithoutANameTakesTheStoredOne) {
    Player().roleData.Name = "Newbie";
    ProgressKeys::kPlayerName.Set("shit happens here");
    // The menu is closed and `RoleInit` run again so that the lobby works out the name anew from
    // the two values set above.
    ZORP::UIManager::Instance()->GetMenu(ZORP::UIMenuBase::MenuType::PlayerInfo)->UIResponse_Close();
    ZORP::MenuUI::ins->RoleInit();
    // The stored name is filtered first and cut second: "**** happens here" keeps its first 12
    // characters, 4 stars, a space and 7 letters.
    EXPECT_EQ(AsOthersSeeMe().name(), "**** happens");
    EXPECT_FALSE(IsShown("RandomName"));
}

TEST_F(Profile, AStoredPlaceholderCountsAsNoName) {
    const std::string placeholder = engine::Application::Setting(protocol::kPlaceholderNameSetting);
    Player().roleData.Name = placeholder;
    // With the placeholder in both the account and the progress there is no name to fall back on,
    // so a new one has to be made, saved and sent.
    ProgressKeys::kPlayerName.Set(placeholder);
    ZORP::UIManager::Instance()->GetMenu(ZORP::UIMenuBase::MenuType::PlayerInfo)->UIResponse_Close();
    ZORP::MenuUI::ins->RoleInit();
    const std::string name = AsOthersSeeMe().name();
    EXPECT_FALSE(name.empty() || PlayerDataManager::IsPlaceholderName(name)) << name;
    EXPECT_EQ(ProgressKeys::kPlayerName.Get(), name);
    EXPECT_EQ(TextOf("NameInput"), name);
}

TEST_F(Profile, TheBadgeCutsANameByItsWidthAndTheCardByItsLength) {
    // The badge allows a width of 12 in which an ideograph takes 2, so six of these ten stay.
    // Latin letters take 1 each, as "Quillingtoni" shows in a later test.
    Fill("PlayerInfo/Name", "一二三四五六七八九十");
    Press("PlayerInfo/Head");
    EXPECT_EQ(TextOf("MyPlayerCard/Wrapper/Name"), "一二三四五六");

    // The order matters, as the first round expects the name that the badge has just left. A
    // single letter is refused and changes nothing. The second name is cut to 10 characters on the
    // card, where the badge's width would have let 12 through.
    for (const auto& [typed, kept] : {std::pair{"X", "一二三四五六"}, {"Quillington the 3rd", "Quillingto"}}) {
        Press("EditName");
        Fill("MyPlayerCard/Wrapper/Name", typed);
        driver.SetKey(engine::Key::Enter, true);
        driver.SetKey(engine::Key::Enter, false);
        EXPECT_EQ(TextOf("PlayerInfo/Name"), kept);
        EXPECT_EQ(ProgressKeys::kPlayerName.Get(), kept);
        EXPECT_EQ(AsOthersSeeMe().name(), kept);
    }
}

TEST_F(Profile, ABlankNameKeepsTheOneInUse) {
    const std::string name = Player().roleData.Name;
    const auto enter = [&](std::string_view field, const std::string& typed) {
        Fill(field, typed);
        driver.SetKey(engine::Key::Enter, true);
        driver.SetKey(engine::Key::Enter, false);
        driver.Run(0.3);
    };
    // An empty text goes through the badge and one of spaces through the card, since each field
    // handles its own edit. Both have to put the old name back on show as well as leave the saved
    // one alone.
    enter("PlayerInfo/Name", "");
    Press("PlayerInfo/Head");
    Press("EditName");
    enter("MyPlayerCard/Wrapper/Name", "   ");
    for (const char* field : {"PlayerInfo/Name", "MyPlayerCard/Wrapper/Name", "NameInput"}) {
        EXPECT_EQ(TextOf(field), name) << field;
    }
    EXPECT_EQ(ProgressKeys::kPlayerName.Get(), name);
    EXPECT_EQ(Player().roleData.Name, name);

    Lobby::Reload(driver); // As after a match.
    EXPECT_EQ(TextOf("NameInput"), name);
    EXPECT_EQ(AsOthersSeeMe().name(), name);
}

TEST_F(Profile, TheLobbysFieldAndTheBadgeShowAndSaveOneName) {
    const auto rename = [&](std::string_view field, const std::string& typed) {
        Fill(field, typed);
        driver.SetKey(engine::Key::Enter, true);
        driver.SetKey(engine::Key::Enter, false);
        driver.Run(0.3);
    };
    rename("NameInput", "Marigold");
    EXPECT_EQ(TextOf("PlayerInfo/Name"), "Marigold");
    EXPECT_EQ(ProgressKeys::kPlayerName.Get(), "Marigold");
    EXPECT_EQ(AsOthersSeeMe().name(), "Marigold");
    // "Marigold" has 8 letters and fits, so no tip may appear. The tip is kept for names that lose
    // something, such as the 14 letters below that become 12.
    EXPECT_FALSE(IsShown("Tip"));

    rename("PlayerInfo/Name", "Bramble");
    EXPECT_EQ(TextOf("NameInput"), "Bramble");

    rename("NameInput", "Quillingtonian");
    EXPECT_EQ(TextOf("NameInput"), "Quillingtoni");
    EXPECT_EQ(TextOf("PlayerInfo/Name"), "Quillingtoni");
    EXPECT_THAT(TextOf("Tip"), testing::HasSubstr("shortened")) << "a cut name is told";
    EXPECT_EQ(AsOthersSeeMe().name(), "Quillingtoni");

    Lobby::Reload(driver); // As after a match.
    EXPECT_EQ(TextOf("NameInput"), "Quillingtoni");
}

using FirstStart = SocialTest;

// The lobby shows a name before the player has arrived. Arrival must adopt that name and not
// replace it with another, or the player would see it change.
TEST_F(FirstStart, TheNameShownAtOnceIsTheOneKept) {
    Launch();
    driver.Wait("NameInput");
    const std::string first = TextOf("NameInput");
    Lobby::Arrive(driver);
    driver.Run(2);
    EXPECT_EQ(TextOf("NameInput"), first);
    EXPECT_EQ(TextOf("PlayerInfo/Name"), first);
    EXPECT_EQ(PlayerDataManager::ins->roleData.Name, first);
}

TEST_F(FirstStart, AKeptPlaceholderIsNoNameInTheLobbyEither) {
    Launch();
    const std::string placeholder = engine::Application::Setting(protocol::kPlaceholderNameSetting);
    // This has to come after the launch and before the wait for the field, so that the lobby finds
    // the placeholder when it first needs a name.
    ProgressKeys::kPlayerName.Set(placeholder); // As an earlier version kept it.
    driver.Wait("NameInput");
    const std::string first = TextOf("NameInput");
    EXPECT_FALSE(first.empty() || first == placeholder) << first;
    EXPECT_EQ(ProgressKeys::kPlayerName.Get(), first) << "what a match is told";
    Lobby::Arrive(driver);
    driver.Run(4);
    EXPECT_EQ(TextOf("NameInput"), first);
    EXPECT_EQ(Player().roleData.Name, first);
}

TEST_F(Profile, AChosenHeadShowsAtOnceAndReachesTheGate) {
    Snapshot("lobby");
    Press("PlayerInfo/Head");
    Snapshot("my-card");
    Press("MyPlayerCard/Wrapper/Head");
    // The button stays hidden until a head is picked, so a choice can't be confirmed before one is
    // made.
    EXPECT_FALSE(IsShown("PlayerIconSetting/Wrapper/BtnOk"));
    Press("Head11");
    Snapshot("heads");
    Press("PlayerIconSetting/Wrapper/BtnOk");

    for (const char* head : {"PlayerInfo/Head", "MyPlayerCard/Wrapper/Head"}) {
        // Index 11 ties the three together: the widget `Head11`, the sprite at 11 in `heads`, and
        // the `avatarid` that the other client receives.
        EXPECT_EQ(Driver::FindShown(head)->Get<Image>()->GetSprite(), ZORP::UIManager::Instance()->heads.at(11));
    }
    EXPECT_EQ(AsOthersSeeMe().avatarid(), 11);
    Press("MyPlayerCard/Wrapper/Close");
    Press("BTN_RANK");
    Snapshot("rank");
    Press("RankMenu/Wrapper/Close");
}
