/*
 * Tests the reward pass, mostly by setting the day's count of watched videos in LocalDB, opening
 * the panel with BTN_PASS and reading the pop-ups that follow. The count has to be set before the
 * press, because the rewards come up with the opening. Gold, loans and pet chips are then read
 * back from LocalDB. The last test covers the search for a match, during which the same panel
 * stays open.
 */
#include "app/config/ServerGameConfig.h"
#include "lobby/home/UIGameLogin.h"
#include "lobby/pass/UIGataPass.h"
#include "net/session/LoginHelper.h"
#include "support/ShopTest.h"

using enum EquipType;
using testing::ElementsAre, testing::HasSubstr;

namespace {

struct PassPlay : ShopTest {
    /// Clicks through the reward pop-up, and answers its captions.
    std::vector<std::string> Collect() {
        std::vector<std::string> captions;
        // The caption is read before the press, which takes that pop-up away. Captions come back
        // in the order shown, and the result is empty if nothing was paid.
        while (IsShown("ReceivePanel")) {
            captions.push_back(Driver::FindShown("ReceivePanel/Panel/Number")->Get<Label>()->Text());
            Press("close_Btn");
        }
        return captions;
    }

    static bool IsLent(const std::string& name) { return LocalDB::GetClockTime(name) > 0; }
};

} // namespace

TEST_F(PassPlay, ReachedStepsArePaidOnceADay) {
    LocalDB::SetDayRewardVideoNum(4);
    Press("BTN_PASS");
    EXPECT_THAT(Collect(), ElementsAre("1 day", "x1", "1 day", "x140"));
    EXPECT_TRUE(IsLent("Viking") && IsLent("Hedgehog"));
    EXPECT_THAT(Driver::TextOf("ChipsA"), HasSubstr("1</color>/10"));
    Watch("VideoBtn");
    EXPECT_THAT(Collect(), ElementsAre("x60"));
    Snapshot("pass");

    Relaunch(60);
    Press("BTN_PASS");
    EXPECT_FALSE(IsShown("ReceivePanel"));
    // 200 is the 140 of the first opening and the 60 of the fifth video, so the relaunch on the
    // same day added nothing.
    EXPECT_EQ(LocalDB::GetGold(), 200);

    Relaunch(kDay);
    Press("BTN_PASS");
    EXPECT_FALSE(IsShown("Step1/Gold/Claimed"));
    Watch("VideoBtn");
    // On the new day one video reaches the first step again: 200 + 20 = 220.
    EXPECT_EQ(LocalDB::GetGold(), 220);
    EXPECT_EQ(LocalDB::GetPetChipCount("Hedgehog", Pet), 1);
}

TEST_F(PassPlay, ATableOfHugeAmountsPaysTheLargestSumAndNoDebt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Three amounts of the largest int would overflow when added. Both the caption and the balance
    // must stop at that limit instead of turning negative.
    Tables().passDataBases[0]->Gold = fmt::format("{0},{0},{0}", kLargest);
    LocalDB::SetDayRewardVideoNum(3);
    Press("BTN_PASS");
    while (IsShown("ReceivePanel") && !Driver::TextOf("ReceivePanel/Panel/Number").starts_with('x')) Press("close_Btn");
    Snapshot("pass_largest_sum");
    // The loop above stops at the first caption that begins with 'x' and leaves it open, so
    // Collect still finds the gold pop-up here.
    EXPECT_THAT(Collect(), ElementsAre(fmt::format("x{}", kLargest)));
    EXPECT_EQ(LocalDB::GetGold(), kLargest);
}

TEST_F(PassPlay, InSimplifiedChineseItKeepsItsOwnShortWords) {
    options.settings["language"] = "zh-Hans";
    Relaunch();
    LocalDB::SetDayRewardVideoNum(4);
    Press("BTN_PASS");
    EXPECT_THAT(Collect(), ElementsAre("天", "个", "天", "x140"));
    EXPECT_THAT(Driver::TextOf("CloseAdBtn"), HasSubstr("关闭本日广告0/"));
    Snapshot("pass_zh");
}

TEST_F(PassPlay, ATranslationWithABadFieldShowsAsWrittenAndTheStepsAreStillPaid) {
    Press("BTN_PASS");
    // The first opening makes the component available to find. Its text is replaced while the
    // panel is closed, so that the second opening has to cope with the bad field.
    const auto pass = engine::Scenes::FindOfType<UIGataPass>();
    Press("GataPass/Panel/Close");
    pass->texts.removeAd = "{0} of {2}";
    LocalDB::SetDayRewardVideoNum(1);
    Press("BTN_PASS");
    EXPECT_THAT(Collect(), ElementsAre("x20"));
    EXPECT_EQ(pass->removeAdTxt->Text(), "{0} of {2}");
}

TEST_F(PassPlay, TheWholeTrackLendsOnlyWhatIsNotOwnedAndALastChipBringsThePet) {
    LocalDB::SetDayRewardVideoNum(14);
    LocalDB::UpdateEquipUnlockState("Pirate", Hat, true);
    LocalDB::UpdateEquipUnlockState("Hedgehog", Pet, true);
    // Robot is left one chip short, and the chip on the track completes it. It is therefore owned
    // in the end, not lent.
    LocalDB::UpdatePetChipCount(*Tables().GetEquip_Pet("Robot"), Pet, 14);
    Press("BTN_PASS");
    EXPECT_EQ(Collect().size(), 8u);
    EXPECT_EQ(LocalDB::GetGold(), 850);
    // Ownership goes by item: the owned Pirate hat is not lent, while the coat of the same outfit
    // is.
    EXPECT_TRUE(IsLent("PirateCoat") && !IsLent("Pirate") && !IsLent("Hedgehog"));
    EXPECT_TRUE(Owns("Robot", Pet));

    Press("ToSuits");
    EXPECT_THAT(Driver::TextOf("Buccaneer"), HasSubstr("23:59:"));
}

TEST_F(PassPlay, TheVideoThatClosesAdvertsIsAlsoAStep) {
    Config().CloseADPrice = 1;
    Press("BTN_PASS");
    WatchAcrossScenes("CloseAdBtn");
    Press("BTN_PASS");
    EXPECT_THAT(Collect(), ElementsAre("x20"));
    EXPECT_THAT(Driver::TextOf("CloseAdBtn"), HasSubstr("1/1"));
    EXPECT_FALSE(CanPress("CloseAdBtn"));
}

TEST_F(PassPlay, ItsSearchHoldsTheScreenOpenAndGivesUpByItself) {
    LoginHelper::ins.Dispose();
    ServerGameConfig::ins.mStopServer = true;
    Tables().passDataBases[0]->Time = "1,2";
    Lobby::PressClassic(driver);
    Press("GataPass/Panel/Close");
    // While the search runs, Close only brings up this tip. Once the search has given up, the same
    // button does close the panel.
    EXPECT_THAT(Tip(), HasSubstr("Cancel the search"));
    EXPECT_TRUE(IsShown("Empty"));

    const auto lobby = engine::Scenes::FindOfType<UIGameLogin>();
    // Brackets the moment of giving up: still searching after 31, no longer after 32.
    driver.Run(31);
    EXPECT_TRUE(lobby->isMatching);
    driver.Run(1);
    EXPECT_FALSE(lobby->isMatching);
    Press("GataPass/Panel/Close");
    EXPECT_FALSE(IsShown("GataPass"));
}
