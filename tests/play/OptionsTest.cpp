/*
 * Drives the options panel through its own buttons, in the lobby, the waiting room and a running
 * match. The tests press named nodes as a player would, then compare the shown text with LocalDB,
 * LanguageConfig or the name of the current scene. What is chosen in one scene is read back in a
 * later one, so the order of the presses is part of what is tested.
 */
#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "engine/base/Strings.h"
#include "support/Lobby.h"
#include "support/MatchTest.h"

namespace {

class OptionsTest : public MatchTest {
protected:
};

TEST_F(OptionsTest, ThePictureBookHasEightPagesAndReopensAtTheFirst) {
    EnterLobby();
    Lobby::Arrive(driver);
    Press("BtnOption");
    Snapshot("options-lobby");
    EXPECT_FALSE(IsShown("BTN_BACK"));
    Press("Option/Panel/Buttons/BTN_TEACH");
    for (int page = 0; page < 8; ++page) {
        Snapshot("tutorial-" + std::to_string(page));
        EXPECT_TRUE(IsShown("Page" + std::to_string(page)));
        EXPECT_EQ(CanPress("BTN_LEFT"), page > 0);
        // Fatal, because the next line presses the arrow. Pages 0 to 6 must let it be pressed and
        // page 7 must not, so eight pages take seven presses.
        ASSERT_EQ(CanPress("BTN_RIGHT"), page < 7);
        if (page < 7) Press("BTN_RIGHT");
    }
    EXPECT_LT(Driver::FindShown("BTN_RIGHT")->Get<engine::UiRect>()->shade.a, 1)
        << "the book ends, and the arrow says so";
    // The book is closed on its last page, so one that kept its place would come back with Page7.
    Press("Teaching/Panel/BTN_CLOSE");
    Press("Option/Panel/Buttons/BTN_TEACH");
    EXPECT_TRUE(IsShown("Page0") && !IsShown("Page7"));
}

TEST_F(OptionsTest, TheLobbysChoicesHoldInTheMatch) {
    options.idleBots = true;
    EnterLobby();
    Lobby::Arrive(driver);
    Press("BtnOption");
    Press("BtnCoach");
    Press("LanguageList");
    Press("Option3");
    EXPECT_EQ(LocalDB::GetLanguage(), E_LanguageType::Japanese);
    EXPECT_EQ(Driver::TextOf("BtnCoach"), "オフ");
    Press("MusicSlider");
    Press("Option/Panel/BTN_CLOSE");

    StartQuickMatch();
    WaitForPlay();
    driver.Run(8);
    EXPECT_FALSE(IsShown("WalkHint"));
    Press("BtnOption");
    Snapshot("options-match");
    // No value is set by hand. The single press on the slider in the lobby left it near the
    // middle, and the match must show the same place within 0.02.
    EXPECT_NEAR(driver.Wait("MusicSlider")->Get<Slider>()->Value(), 0.5, 0.02);
    EXPECT_EQ(Driver::TextOf("LanguageList"), "日本語");
}

TEST_F(OptionsTest, TheTaskListAndTheRoleTakeALanguageChosenInTheMatch) {
    EnterMatch({.deal = "Detective"});
    const std::vector<std::string> before = engine::Split(Driver::TextOf("TaskList"), "\n");
    const std::string role = Driver::TextOf("UIPlayerInfo/Caption"), skill = Driver::TextOf("BtnSkill/Text");
    Press("BtnOption");
    Press("LanguageList");
    Press("Option3");
    EXPECT_NE(Driver::TextOf("UIPlayerInfo/Caption"), role);
    EXPECT_EQ(Driver::TextOf("BtnSkill/Text"), LanguageConfig::GetText("调查"));
    EXPECT_NE(Driver::TextOf("BtnSkill/Text"), skill);
    const std::vector<std::string> after = engine::Split(Driver::TextOf("TaskList"), "\n");
    // Fatal, since the loop below reads both lists with one index. The next assertion keeps that
    // loop from passing on a list that is nearly empty.
    ASSERT_EQ(after.size(), before.size());
    ASSERT_GT(after.size(), 2u);
    for (size_t line = 0; line < after.size(); ++line) EXPECT_NE(after[line], before[line]) << before[line];
}

TEST_F(OptionsTest, OnlyAGhostMayLeaveAMatchAndThatEndsItsTrial) {
    EnterWaitingRoom({.deal = "NoOccupation,Duck"});
    LocalDB::SetTrial(true);
    LocalDB::SetCurrentEquip("Cap", TrialSlot::kHat);
    Press("BtnOption");
    Press("BTN_BACK");
    WaitForScene("GameLogin", 1);
    EXPECT_TRUE(LocalDB::GetTrial()) << "leaving the waiting room keeps it";

    StartQuickMatch();
    WaitForPlay();
    Press("BtnOption");
    driver.Click("BTN_BACK");
    // The step runs after the body, so the tip is checked at once, after 0.3 and after 0.6: its
    // place must hold during the whole rise, not only at the end.
    for (int rising = 0; rising < 3; ++rising, driver.Run(0.3)) {
        EXPECT_EQ(Driver::TextOf("TipContent/Tip"), "You can leave once you are out");
        EXPECT_GT(BoundsOf("TipContent/Tip").min.y, BoundsOf("Option/Panel/Ribbon").max.y)
            << "the refusal stands above the options, clear of their title";
        EXPECT_TRUE(Encloses(BoundsOf("TipContent"), BoundsOf("TipContent/Tip"))) << "and stays on the screen";
    }
    Snapshot("options-refusal");
    ASSERT_TRUE(IsShown("BTN_BACK"));
    BotKills(1, *Me());
    driver.Run(5);
    EXPECT_FALSE(IsShown("BTN_BACK")) << "a death closes the options, lest they hide it";
    Press("BtnOption");
    Press("BTN_BACK");
    WaitForScene("GameLogin", 1);
    EXPECT_FALSE(LocalDB::GetTrial());
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Hat), "Cap");
}

TEST_F(OptionsTest, LeavingWaitsForAFullScreenAdvertToCoverTheRoom) {
    EnterWaitingRoom({.deal = "NoOccupation"});
    ConfigDyncmicClient::ins.EnableReturnButtonAD = ADKind::FullScreen;
    Press("BtnOption");
    Press("BTN_BACK");
    // The old scene must still be there right after the press. Waiting for GameLogin alone would
    // also pass if the room were left at once.
    EXPECT_EQ(engine::Scenes::CurrentName(), "SampleScene");
    WaitForScene("GameLogin", 2);
}

} // namespace
