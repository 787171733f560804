/*
 * Checks that the shop's choices reach a running match: what is bought or worn in the lobby, what
 * is tried on in the room and which colour is picked. The tests press the shop's buttons and
 * compare the client's own records with the entry that the server holds for the local player. That
 * entry exists once a room has been joined, so a test starts or creates one before it looks.
 */
#include "app/config/CommaList.h"
#include "app/progress/DataPersist.h"
#include "lobby/shop/UIShop.h"
#include "net/battle/BattleServer.h"
#include "server/match/MatchState.h"
#include "support/ShopTest.h"

using enum EquipType;

namespace {

struct ShopInMatch : ShopTest {
    ShopInMatch() { options.map = "planet"; }

    /// What the server tells the others about the local player.
    const server::Player& Announced() const {
        // The result of the search is dereferenced unchecked, so the local player must already be
        // in the server's list.
        return *std::ranges::find(ServerState().players, Me()->AccountId(), &server::Player::id);
    }

    // The lowest number that no player has: with 0, 1 and 3 taken it is 2. It goes stale as soon
    // as somebody joins or changes colour.
    int FreeColor() const {
        int color = 0;
        while (std::ranges::count(ServerState().players, color, &server::Player::color) > 0) ++color;
        return color;
    }
};

} // namespace

TEST_F(ShopInMatch, TheOutfitComesAlongAndChangesReachTheRoom) {
    LocalDB::SetGold(200);
    Press("BTN_SHOP");
    Press("StrawHat");
    Press("BTN_GOLD");
    TakePrize();
    Press("BTN_CLOSE");
    StartQuickMatch();
    EXPECT_EQ(Announced().outfit.hat, Tables().GetHatIdxByName("StrawHat"));

    Press("BtnShop");
    Press("PetToggle");
    Press("Lamb");
    EXPECT_FALSE(IsShown("BTN_ADV"));
    EXPECT_EQ(Announced().outfit.pet, 0) << "only tried on";
    // Pressing the entry dressed just the preview. Borrowing the pet is what changes the outfit at
    // the server and on the figure.
    Press("BTN_TRY");
    TakePrize();
    EXPECT_EQ(Announced().outfit.pet, Tables().GetPetIdxByName("Lamb"));
    EXPECT_EQ(Me()->petIdx, Announced().outfit.pet);

    WaitForPlay();
    EXPECT_FALSE(IsShown("shop"));
    Snapshot("dressed_in_match");
}

TEST_F(ShopInMatch, TheVideoButtonIsLeftAsTheMatchSceneSetIt) {
    StartQuickMatch();
    Press("BtnShop");
    Press("PetToggle");
    Press("Lamb");
    EXPECT_FALSE(IsShown("BTN_ADV"));
    // Set by hand, so that the next press shows whether choosing an item hides the button again.
    // It must not.
    engine::Scenes::FindOfType<UIShop>()->videoBtn->SetActive(true); // As a scene that offered videos would.
    Press("minipet");
    EXPECT_TRUE(IsShown("BTN_ADV"));
}

TEST_F(ShopInMatch, TheOutfitAlsoComesAlongIntoACustomRoom) {
    LocalDB::UpdateSelectEquip("Sprout", Hat);
    LocalDB::UpdateSelectEquip("Scarf", Skin);
    Press("BTN_CREATE");
    Press("Create");
    driver.Wait("BtnShop");
    driver.Run(1);
    EXPECT_EQ(Announced().outfit.hat, Tables().GetHatIdxByName("Sprout"));
    EXPECT_EQ(Announced().outfit.skin, Tables().GetSkinIdxByName("Scarf"));
}

TEST_F(ShopInMatch, AFreeColourIsKeptAndATakenOneIsCrossedOut) {
    StartQuickMatch();
    // The colours are read after the last of the ten has arrived; a late bot could otherwise take
    // the one found free.
    WaitUntil("a full room", [] { return engine::Scenes::FindAllOfType<Actor>().size() == 10; });
    Press("BtnShop");
    Press("ColorToggle");
    const int own = Me()->colorIdx, taken = Bot(1)->colorIdx, free = FreeColor();
    EXPECT_TRUE(IsShown("Swatch" + std::to_string(taken) + "/Taken"));
    Press("Color" + std::to_string(taken));
    EXPECT_EQ(LocalDB::GetColorIdx(), own);

    Press("Color" + std::to_string(free));
    Snapshot("colors");
    EXPECT_EQ(Announced().color, free);
    EXPECT_EQ(LocalDB::GetColorIdx(), free);
    EXPECT_TRUE(IsShown("Swatch" + std::to_string(free) + "/Selected"));
}

TEST_F(ShopInMatch, ThePlanetCountsForThePetAndTheEndScreenOpensTheActivities) {
    Config().EndUIList = "Suit,PetEvent,WeekendActivity,GoldWheel,GataPass";
    Config().EndUIListProbability = "100";
    StartQuickMatch();
    WaitForPlay();
    // Set before the result is shown, as no real ending has filled it in here.
    Tables().gameResult = static_cast<int>(GameResult::CrewWon);
    BattleServer::ins->ShowResult();

    // The windows come one after another in the order of the list, so each has to be closed before
    // the wait for the next.
    for (const std::string& window : ListEntries(Config().EndUIList)) {
        driver.Wait(window, 5);
        driver.Run(0.4);
        if (IsShown("Teaser")) Press("Teaser/Unfold");
        Snapshot("end_" + window);
        Press(window + "/Panel/Close");
    }
    EXPECT_EQ(DataPersist::GetInt("PetActivityNum"), 1);
}
