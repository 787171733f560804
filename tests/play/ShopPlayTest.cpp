/*
 * Drives the lobby's shop and its suit window and checks what the player ends up owning, wearing
 * and paying. Items are bought with gold, lent for a time or earned with videos; suits are earned
 * with videos and with parts already owned. The tests press buttons, sit through adverts and then
 * read LocalDB and the figure on the stage. Relaunching, optionally with time passed, shows which
 * of these states are saved and which run out. Some tests change the loaded tables first, before
 * the window that reads them is opened.
 */
#include "ads/ADMgr.h"
#include "core/screens/UIManager.h"
#include "core/time/LogicTime.h"
#include "lobby/shop/ShopEquipItem.h"
#include "lobby/shop/UIShop.h"
#include "lobby/shop/Wardrobe.h"
#include "lobby/suits/SuitProgress.h"
#include "match/figure/ActorAvatarView.h"
#include "support/ShopTest.h"

using enum EquipType;
using testing::HasSubstr;

namespace {

using ShopPlay = ShopTest;
using SuitPlay = ShopTest;

// Empty when the figure has no hat sprite, so a bare head fails a comparison and does not crash
// the test.
std::string HatOnFigure() {
    const auto& hat = engine::Scenes::FindOfType<UIShop>()->playerView->hatImg->GetSprite();
    return hat ? hat->Name() : "";
}

} // namespace

TEST_F(ShopPlay, GoldBuysAnItemForGoodAndOneShortOfThePriceDoesNot) {
    // One short of the price of 200, to pin the limit from below; the exact price is tried next.
    LocalDB::SetGold(199);
    Press("BTN_SHOP");
    Press("StrawHat");
    EXPECT_THAT(HatOnFigure(), HasSubstr("StrawHat"));
    Press("BTN_GOLD");
    EXPECT_THAT(Tip(), HasSubstr("Not enough gold"));
    EXPECT_EQ(Worn(Hat), "Default");

    LocalDB::SetGold(200);
    Press("BTN_GOLD");
    TakePrize("shop_bought");
    EXPECT_FALSE(IsShown("BTN_GOLD") || IsShown("BTN_TRY") || IsShown("StrawHat/Lock"))
        << "a bought hat is offered no more";
    EXPECT_EQ(Driver::TextOf("shop/Gold"), Driver::TextOf("TopBar/Gold"));
    Press("SkinToggle");
    Press("Scarf");

    // Three days pass, so a hat that was merely lent would be gone by now.
    Relaunch(3 * kDay);
    EXPECT_EQ(LocalDB::GetGold(), 0);
    EXPECT_TRUE(Owns("StrawHat", Hat));
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "StrawHatScarf");
}

// The cap takes the wearer's colours: its icon must show them too, and every figure the same.
TEST_F(ShopPlay, AHatLooksTheSameOnItsIconOnTheStageAndInTheLobby) {
    LocalDB::UpdateColorIdx(4);
    LocalDB::SetGold(100);
    // The colour was written straight to the save data, so the lobby is loaded again to build its
    // figures with it.
    Lobby::Reload(driver);
    Press("BTN_SHOP");
    Press("hat044");
    // Returns a copy of the material, as does the line below, so the comparisons still work once
    // the shop and its images are gone.
    const auto paint = [](std::string_view image) { return Driver::FindShown(image)->Get<Image>()->material; };
    const engine::Material onStage = engine::Scenes::FindOfType<UIShop>()->playerView->hatImg->material;
    // Without this check the test would also pass if no image were tinted at all.
    EXPECT_EQ(onStage.shader, &engine::Shader::PaletteSwap);
    EXPECT_EQ(paint("hat044/Icon"), onStage);
    Press("BTN_GOLD");
    EXPECT_EQ(paint("Stage/Prize"), onStage);
    TakePrize("shop_tinted_hat");
    EXPECT_EQ(paint("hat044/Icon"), onStage);
    UIManager::Instance->OnBack();
    driver.Run(0.5);
    Snapshot("lobby_tinted_hat");
    EXPECT_EQ(paint("gamelogin/Player/Figure/Avatar/Stage/Bird/Hat"), onStage);
}

TEST_F(ShopPlay, WholeVideosUnlockAnItemAndASkippedOneOffersTheSuits) {
    Press("BTN_SHOP");
    Press("Propeller");
    Watch("BTN_ADV");
    EXPECT_THAT(Driver::TextOf("BTN_ADV"), HasSubstr("1/2"));

    // The second video is broken off. It must neither count nor wipe out the first: one more whole
    // video then completes the two.
    driver.Click("BTN_ADV");
    ADMgr::Instance()->OnADSkiped.Emit(EADSDKType::CSJReward, ""); // The stand-in networks never report one.
    Adverts::CloseEarly(driver);
    driver.Run(2);
    Press("Suit/Panel/Close");
    EXPECT_FALSE(Owns("Propeller", Hat));

    Press("Propeller");
    WatchAcrossScenes("BTN_ADV");
    EXPECT_TRUE(Owns("Propeller", Hat));
    EXPECT_EQ(Worn(Hat), "Propeller");
}

TEST_F(ShopPlay, ATimedItemComesOffAloneWhenItRunsOutUnlessItWasBought) {
    // Seconds. Shortened in the loaded tables, so that the loans run out within the test; the
    // waits of 6 go just past it.
    Tables().GetEquip_Hat("StrawHat")->RemainTime = Tables().GetEquip_Hat("Toadstool")->RemainTime = 5;
    LocalDB::UpdateSelectEquip("Scarf", Skin);
    LocalDB::SetGold(400);
    Press("BTN_SHOP");
    Press("StrawHat");
    Press("BTN_TRY");
    TakePrize();
    EXPECT_EQ(Worn(Hat), "StrawHat");
    EXPECT_TRUE(IsShown("StrawHat/Clock") && IsShown("BTN_GOLD"));
    // The last digit is left open because the countdown goes on while the prize is being taken.
    EXPECT_THAT(Driver::TextOf("LimitTime"), HasSubstr("00:00:0"));
    Snapshot("shop_timed");
    driver.Run(6);
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "DefaultScarf");
    EXPECT_TRUE(IsShown("StrawHat/Lock") && !IsShown("LimitTime"));

    Press("Toadstool");
    // The order matters: the hat is lent first and then bought, so the purchase has to cancel a
    // loan that is still running.
    for (const char* button : {"BTN_TRY", "BTN_GOLD"}) {
        Press(button);
        TakePrize();
    }
    driver.Run(6);
    EXPECT_EQ(Worn(Hat), "Toadstool");
}

TEST_F(ShopPlay, ADaysLoanOutlivesARestartButNotTheDay) {
    Press("BTN_SHOP");
    Press("PetToggle");
    Press("Robot");
    Press("BTN_TRY");
    // Checks the one-day limit from both sides: 100 seconds before it the pet is still worn, and
    // 200 seconds later, 100 past the limit, it is gone.
    Relaunch(kDay - 100);
    EXPECT_EQ(Worn(Pet), "Robot");
    Relaunch(200);
    EXPECT_EQ(Worn(Pet), "Default");
}

TEST_F(ShopPlay, TheLobbyOnlyPreviewsAColour) {
    Press("BTN_SHOP");
    Press("ColorToggle");
    Press("Color3");
    EXPECT_EQ(engine::Scenes::FindOfType<UIShop>()->playerView->colorIdx, 3);
    EXPECT_TRUE(IsShown("Color3/Box/Chosen"));
    EXPECT_FALSE(IsShown("Color0/Box/Chosen"));
    EXPECT_EQ(LocalDB::GetColorIdx(), 0);
}

// The Cook suit takes three videos. The one before the first restart has to be remembered, so two
// more earn the suit.
TEST_F(SuitPlay, VideosLendASuitAndThenEarnItWithItsParts) {
    LocalDB::UpdateSelectEquip("Sprout", Hat);
    Press("BTN_SUIT");
    Watch("Cook");
    EXPECT_THAT(TakePrize("suit_trial"), HasSubstr("2 more"));
    Watch("Sorcerer");
    TakePrize();
    // A new trial replaces the one before it, though the videos of the first still count.
    EXPECT_TRUE(IsShown("Sorcerer/Trial") && !IsShown("Cook/Trial"));
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "WizardWizardRobe");
    Snapshot("suits");

    Relaunch();
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "SproutDefault") << "the outfit from before the first trial";
    Press("BTN_SUIT");
    Watch("Cook");
    TakePrize();
    WatchAcrossScenes("Cook");
    Relaunch();
    EXPECT_TRUE(Owns("Chef", Hat) && Owns("ChefCoat", Skin));
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "ChefChefCoat");
}

TEST_F(SuitPlay, AnOwnedOrSharedPartCountsOnce) {
    // Gives the third suit the same hat as the Buccaneer, so that earning the Buccaneer also
    // advances the Sorcerer.
    Tables().suitDatas[2]->SuitHat = "Pirate";
    LocalDB::UpdateEquipUnlockState("PirateCoat", Skin, true);
    // Opened twice, since an owned part that was credited at each opening would push the count
    // beyond 3 the second time.
    for (int opening = 0; opening < 2; ++opening) {
        Press("BTN_SUIT");
        EXPECT_THAT(Driver::TextOf("Buccaneer"), HasSubstr("3/5"));
        Press("Suit/Panel/Close");
    }
    Press("BTN_SUIT");
    for (int video = 0; video < 2; ++video) {
        Watch("Buccaneer");
        TakePrize();
    }
    EXPECT_THAT(Driver::TextOf("Sorcerer"), HasSubstr("3/5"));

    LocalDB::UpdateSelectEquip("Sprout", Hat);
    // An earned suit is put on by the press alone, without an advert.
    Press("Buccaneer");
    EXPECT_FALSE(Adverts::IsOnScreen());
    EXPECT_EQ(Worn(Hat), "Pirate");
}

TEST_F(SuitPlay, PartsAloneEarnASuitButGiveNoOtherPart) {
    const SuitData& buccaneer = *Tables().suitDatas[1];
    LocalDB::UpdateEquipUnlockState("PirateCoat", Skin, true);
    // As many videos as are missing once the coat is credited. The test above reads 3/5 with the
    // same coat, so that makes 5 - 3 = 2.
    LocalDB::SetSuitVideoCount("Buccaneer",
                               SuitProgress::PriceOf(buccaneer) - Wardrobe::Find("PirateCoat", Skin)->price);
    Press("BTN_SUIT");
    EXPECT_FALSE(IsShown("Buccaneer/Lock"));
    EXPECT_FALSE(Owns("Pirate", Hat));
    Snapshot("suit_from_parts");
}

TEST_F(SuitPlay, WhileASuitIsLentAnEarnedOneAlsoTakesVideos) {
    LocalDB::SetSuitVideoCount("Cook", SuitProgress::PriceOf(*Tables().suitDatas[0]));
    // An end one hour ahead marks the suit as lent. Without a running loan, pressing the earned
    // Cook would simply put it on.
    LocalDB::SetClockTime("Buccaneer", static_cast<int>(Logic::Utils::GetTimestampSeconds()) + 3600);
    Press("BTN_SUIT");
    Watch("Cook");
    EXPECT_EQ(LocalDB::GetRewardVideoCount(), 1);
    EXPECT_EQ(Worn(Hat) + Worn(Skin), "ChefChefCoat");
}

// Such a suit can never be earned, so a video would count for nothing.
TEST_F(SuitPlay, ASuitWhosePartsTheTablesLackOffersNoVideo) {
    Tables().suitDatas[0]->SuitHat = "NoSuchHat";
    Press("BTN_SUIT");
    EXPECT_TRUE(IsShown("Cook/Lock") && !IsShown("Cook/VideoCue"));
    EXPECT_TRUE(IsShown("Sorcerer/VideoCue"));
    Press("Cook");
    EXPECT_FALSE(Adverts::IsOnScreen());
    EXPECT_FALSE(IsShown("UI_GetSuit"));
}

TEST(ShopCountdown, ShowsDaysOnlyWhenThereAreAny) {
    // 90061 is 86400 + 3600 + 60 + 1: one of each unit, so a mix-up of units would show.
    EXPECT_EQ(UIShop::FormatTime(90061), "01天01:01:01");
    // Fractions are rounded up and the part for the days is left out when it is zero.
    EXPECT_EQ(UIShop::FormatTime(58.6f), "00:00:59");
}

TEST_F(ShopPlay, TheWornEntryComesToTheTopOfTheListAsFarAsItScrolls) {
    const auto hats = Wardrobe::Rows(Hat);
    // The list has to be longer than its window, or there would be nothing to scroll.
    ASSERT_GT(hats.size(), 12u);
    Press("BTN_SHOP");
    const auto shop = engine::Scenes::FindOfType<UIShop>();
    const engine::UiRect& view = *shop->scrollRect->Object().Get<engine::UiRect>();
    const auto entryOf = [&](const std::string& name) {
        // Filtered by name and by being active, because entries that are not on show may exist
        // too.
        for (const auto& item : engine::Scenes::FindAllOfType<ShopEquipItem>())
            if (item->data && item->data->name == name && item->Object().IsActiveInHierarchy()) return item;
        return Ref<ShopEquipItem>{};
    };
    // A middle row, then the last: the second stops where the list ends.
    for (const size_t row : {hats.size() / 2, hats.size() - 1}) {
        LocalDB::UpdateSelectEquip(hats[row]->name, Hat);
        // Leaving the tab and coming back makes the list scroll to the worn entry; the save data
        // was changed behind its back.
        Press("SkinToggle");
        Press("HatToggle");
        driver.Run(0.1);
        const engine::Rect entry = entryOf(hats[row]->name)->Object().Get<engine::UiRect>()->ScreenBounds();
        const engine::Rect shown = view.ScreenBounds();
        // Above 0 the list could scroll far enough and the entry's top meets the top of the view.
        // At 0 the end is reached, so the entry sits lower but still in view.
        if (shop->scrollRect->NormalisedPosition().y > 0) {
            EXPECT_NEAR(entry.max.y, shown.max.y, 1) << hats[row]->name;
        } else {
            EXPECT_GT(entry.max.y, shown.max.y - shown.Size().y) << "the last row is in view";
            EXPECT_LT(entry.max.y, shown.max.y);
        }
    }
}
