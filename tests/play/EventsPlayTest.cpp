/*
 * Plays the lobby's coupon draw and its pet activity through their buttons, then checks the saved
 * progress and what the screens show. Tests change the served configuration or the tables and then
 * open the panel or reload the lobby, so the change must come before that step. Relaunches carry
 * the clock forward by whole days and show which progress outlives a run.
 */
#include "core/time/LogicTime.h"
#include "lobby/events/UIPetActivity.h"
#include "support/ShopTest.h"

using enum EquipType;
using testing::HasSubstr;

namespace {

struct CouponEventPlay : ShopTest {
    /// The page that lies in the view; -1 when it is between two.
    static int PageInView() {
        // A page counts as in view when its point lies within 2 units of the view's. A page still
        // sliding is farther off and gives -1, so let a slide end before asking.
        const Vec2 view = Driver::PointOf(*Driver::FindShown("Pages/View"));
        for (const auto& page : Driver::FindShown("View/Content")->Children()) {
            if (glm::distance(Driver::PointOf(*page), view) < 2) return page->SiblingIndex();
        }
        return -1;
    }
};

using PetActivityPlay = ShopTest;

} // namespace

// The first grant costs one video and the second costs two, so three videos give 60 + 60 = 120
// coupons. The next day the count starts again at 0/1, and one of the seven days is gone.
TEST_F(CouponEventPlay, EachGrantOfTheDayTakesOneMoreVideo) {
    Press("BTN_PET");
    Press("Draw");
    EXPECT_THAT(Tip(), HasSubstr("Not enough coupons"));
    Watch("ADBtn");
    EXPECT_THAT(TakePrize("coupons"), HasSubstr("x60"));
    Watch("ADBtn");
    EXPECT_THAT(Driver::TextOf("ADBtn"), HasSubstr("1/2"));
    // This is the second video of the second grant. A scene change during it must not lose the
    // grant.
    WatchAcrossScenes("ADBtn");

    Relaunch(kDay);
    EXPECT_EQ(LocalDB::GetCouponNum(), 120);
    Press("BTN_PET");
    EXPECT_THAT(Driver::TextOf("ADBtn"), HasSubstr("0/1"));
    EXPECT_THAT(Driver::TextOf("Days"), HasSubstr("<b>6</b>"));
}

TEST_F(CouponEventPlay, SevenDrawsWinEveryPrizeOnceAndThePetLast) {
    Config().DrawProbability = "0,0,0,0,0,0,100000";
    // With the hat already owned, its prize turns into 30 gold, which is the one conversion
    // counted below.
    LocalDB::UpdateEquipUnlockState("Captain", Hat, true);
    // Seven draws at 60 coupons use 420 of these 480 and leave the 60 checked at the end. A
    // refused second press that still charged would show up there.
    LocalDB::SetCouponNum(8 * 60);
    Press("BTN_PET");
    int conversions = 0;
    for (int draw = 1; draw <= 6; ++draw) {
        Press("Draw");
        Press("Draw");
        EXPECT_THAT(Tip(), HasSubstr("please wait"));
        if (draw == 4) Snapshot("pond");
        conversions += TakePrize().find("30 gold") != std::string::npos;
    }
    EXPECT_EQ(conversions, 1);
    EXPECT_FALSE(Owns("Hedgehog", Pet));

    Config().DrawProbability = "0"; // The pet is all that is left, so it comes although its roll fails.
    Press("Draw");
    // The panel is closed without taking the prize, so the pet must have been granted by the draw
    // itself.
    Press("PetEvent/Panel/Close");
    Press("BTN_PET");
    EXPECT_TRUE(IsShown("Slot6/shadow") && !CanPress("Draw") && CanPress("ADBtn"));

    Relaunch();
    Press("BTN_PET");
    EXPECT_TRUE(IsShown("Slot6/shadow") && !CanPress("Draw"));
    EXPECT_TRUE(Owns("Hedgehog", Pet) && Owns("StrawHat", Hat));
    // Four gold prizes make 650, and the converted hat adds 30.
    EXPECT_EQ(LocalDB::GetGold(), 50 + 100 + 200 + 300 + 30);
    EXPECT_EQ(LocalDB::GetCouponNum(), 60);
}

TEST_F(CouponEventPlay, APageOpensEachWeekAndArrowsAndDragsTurnThem) {
    // Twenty days are two full weeks and six days, so the third page, index 2, is the current one.
    Relaunch(20 * kDay);
    LocalDB::SetCouponNum(60);
    Press("BTN_PET");
    EXPECT_EQ(PageInView(), 2);
    EXPECT_FALSE(CanPress("Later"));
    Press("Earlier");
    EXPECT_EQ(PageInView(), 1);

    const Vec2 from = Driver::PointOf(*Driver::FindShown("Pool1/Slot4"));
    driver.Drag(from, from + Vec2{200, 0});
    // The page needs this second to settle. A drag of 200 falls back to the same page, while one
    // of 450 turns it.
    driver.Run(1);
    EXPECT_EQ(PageInView(), 1);
    driver.Drag(from, from + Vec2{450, 0});
    driver.Run(1);
    EXPECT_EQ(PageInView(), 0);

    Press("Pool0/Draw");
    // Turning is locked until the prize is taken. After that only the way forward opens, since
    // page 0 has none before it.
    EXPECT_FALSE(CanPress("Later"));
    TakePrize();
    EXPECT_TRUE(CanPress("Later") && !CanPress("Earlier"));

    // Relaunches add up: day 30 would be index 4, but the pages stop at the last pool, index 3.
    Relaunch(10 * kDay);
    Press("BTN_PET");
    EXPECT_EQ(PageInView(), 3) << "the table's last pool";
}

TEST_F(CouponEventPlay, AnUnusableScheduleBuildsNoPages) {
    const ConfigDyncmicClient served = Config();
    // The table is cut last because restoring the configuration does not bring its rows back.
    const std::function<void()> faults[] = {[] { Config().CouponDuringTime = 0; },
                                            [] { Config().CouponStartTime = "2026-02-01"; },
                                            [] { Tables().drawDataBases.resize(6); }};
    for (const auto& fault : faults) {
        Config() = served;
        Lobby::Reload(driver);
        fault();
        Press("BTN_PET");
        EXPECT_TRUE(IsShown("Pages/Empty") && !IsShown("Pool0"));
    }
}

TEST_F(PetActivityPlay, TheLastMatchBringsThePetAndOneTip) {
    for (int match = 0; match < 9; ++match) UIPetActivity::PetUnlock();
    Relaunch(kDay);
    EXPECT_THAT(Driver::TextOf("PetActivity"), HasSubstr("9</color>/10"));
    EXPECT_FALSE(Owns("RedDinosaur", Pet));

    // Without its card on screen the tenth match must still count, and the prize then waits for
    // the next visit to the lobby.
    Driver::FindShown("PetActivity")->DestroyNow();
    UIPetActivity::PetUnlock();
    Lobby::Reload(driver);
    EXPECT_TRUE(Owns("RedDinosaur", Pet));
    TakePrize("planet_pet");
    Lobby::Reload(driver);
    EXPECT_FALSE(IsShown("PetActivity"));
}

TEST_F(PetActivityPlay, TheCardHidesOutsideItsWindow) {
    Config().VorezEndTime = Config().VorezStartTime + 1;
    Lobby::Reload(driver);
    EXPECT_FALSE(IsShown("PetActivity"));
}

TEST_F(PetActivityPlay, OnlyMatchesInsideAWindowCountAndANewWindowStartsFromNone) {
    // Both ends are seconds relative to the present, so a negative start means a window that is
    // already open.
    const auto window = [](int64_t from, int64_t to) {
        const int64_t now = Logic::Utils::GetTimestampSeconds();
        Config().VorezStartTime = static_cast<int>(now + from);
        Config().VorezEndTime = static_cast<int>(now + to);
    };
    // This window opens 100 seconds from now, so the ten matches fall before it and must not
    // count.
    window(100, 200);
    for (int match = 0; match < 10; ++match) UIPetActivity::PetUnlock();
    window(-100, 200);
    Lobby::Reload(driver);
    EXPECT_THAT(Driver::TextOf("PetActivity"), HasSubstr("0</color>/10")) << "matches before the window";
    EXPECT_FALSE(Owns("RedDinosaur", Pet));

    window(-100, 3);
    for (int match = 0; match < 10; ++match) UIPetActivity::PetUnlock();
    Lobby::Reload(driver);
    TakePrize();
    EXPECT_TRUE(Owns("RedDinosaur", Pet));
    // Four seconds pass the end set at +3. The next window starts one second back, at about +3 or
    // later, so it does not reach into the old one and its count begins at 0.
    driver.Run(4);
    window(-1, 200);
    Config().VorezPetName = "Lamb";
    Lobby::Reload(driver);
    EXPECT_THAT(Driver::TextOf("PetActivity"), HasSubstr("0</color>/10")) << "the next window";
    for (int match = 0; match < 10; ++match) UIPetActivity::PetUnlock();
    Lobby::Reload(driver);
    TakePrize();
    EXPECT_TRUE(Owns("Lamb", Pet));
}
