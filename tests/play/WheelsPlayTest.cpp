/*
 * Plays the gold wheel, the weekend wheel and the mission card from the lobby. The draws are made
 * predictable by writing the chances into the configuration, after which the tests press the
 * buttons and compare the wedge at the pointer with what LocalDB was paid. Balances are set just
 * before a draw, so the expected sums follow from the price and the prize alone. A draw has to be
 * stopped and its prize taken before the next one can start.
 */
#include "core/screens/UIManager.h"
#include "support/ShopTest.h"

using enum EquipType;
using testing::HasSubstr;

namespace {

struct WheelPlay : ShopTest {
    /// The name of the wedge that is nearest to the pointer.
    static std::string ZoneUnderPointer() {
        // Takes the wedge from where things stand on the screen and not from the result of the
        // draw, so a wheel that pays one prize and shows another is caught. The face must have at
        // least one wedge.
        const Vec2 pointer = Driver::FindShown("Wheel/Pointer")->Position();
        const auto distance = [&](const auto& zone) { return glm::distance(zone->Position(), pointer); };
        return std::ranges::min(Driver::FindShown("Wheel/Face")->Children(), {}, distance)->Name();
    }

    // Ends with the advert card open and nothing paid yet. The caller decides whether the video is
    // watched to its end or closed early.
    void SpinForGold() {
        Press("BTN_WHEEL");
        Press("Side/Start");
        driver.Run(1);
        Press("Side/Stop");
        driver.Wait("AdvertCard");
    }
};

} // namespace

TEST_F(WheelPlay, TheGoldWheelPaysTheZoneItStopsOn) {
    struct Case {
        const char *chances, *zone;
        int gold;
    };
    // One nonzero chance fixes the result: "0,0,2" leaves only the third entry, so the wheel stops
    // on Zone2 and pays 150. When all chances are zero, the last wedge, Zone4, is the one that
    // wins.
    for (const auto [chances, zone, gold] : {Case{"2", "Zone0", 50},
                                             {"0,2", "Zone1", 250},
                                             {"0,0,2", "Zone2", 150},
                                             {"0,0,0,2", "Zone3", 500},
                                             {"0,0,0,0,0", "Zone4", 100}}) {
        SCOPED_TRACE(chances);
        // The wheel spins only once, so each case starts from a fresh lobby, and from 0 gold so
        // that the balance is this prize alone.
        Lobby::Reload(driver);
        LocalDB::SetGold(0);
        Config().GoldWheelProbability = chances;
        SpinForGold();
        Adverts::WatchToTheEnd(driver);
        TakePrize("gold_won");
        EXPECT_EQ(ZoneUnderPointer(), zone);
        EXPECT_THAT(Driver::TextOf(zone), HasSubstr(std::to_string(gold)));
        EXPECT_EQ(LocalDB::GetGold(), gold);
    }
}

TEST_F(WheelPlay, NoAmountReadsUpsideDownWhereverTheWheelStops) {
    for (const char* door : {"BTN_WHEEL", "BTN_WEEKEND"}) {
        Press(door);
        const auto face = Driver::FindShown("Wheel/Face");
        // Fifteen positions from 0 to 350 degrees. The step of 25 also puts wedges at slants that
        // a step of a whole wedge would miss.
        for (float angle = 0; angle < 360; angle += 25) {
            face->SetLocalAngle(angle);
            driver.Run(0.05);
            for (const auto& wedge : face->Children()) {
                // Upright means at most a quarter turn to either side of 0: 80 and 300 pass, 180
                // would hang upside down.
                const float tilt = wedge->FindChild("Amount")->Angle();
                EXPECT_TRUE(tilt <= 90 || tilt >= 270) << door << " at " << angle << ": " << wedge->Name();
            }
        }
        Snapshot(std::string("upright-") + door);
        // Leaves the wheel, so that the next door can be pressed in the lobby.
        UIManager::Instance->OnBack();
        driver.Run(0.4);
    }
}

TEST_F(WheelPlay, TheGoldWheelSpinsOnceAndPaysNothingForHalfAVideo) {
    SpinForGold();
    Adverts::CloseEarly(driver);
    EXPECT_EQ(LocalDB::GetGold(), 0);
    // The spin is used up even though the video was closed early and paid nothing.
    EXPECT_FALSE(CanPress("Side/Start"));
}

TEST_F(WheelPlay, ASingleDrawRestsOnItsPrizeAndRefusesAnotherUntilThatIsPaid) {
    // A draw costs 10 coupons, so 9 is just too few.
    LocalDB::SetCouponNum(9);
    Press("BTN_WEEKEND");
    Press("DrawOne");
    EXPECT_THAT(Tip(), HasSubstr("Not enough coupons"));

    // The first press takes 10 and leaves 5. The second then fails on both counts, as the wheel is
    // turning and the coupons are short, and the tip must name the shortage.
    LocalDB::SetCouponNum(15);
    Config().DrawOne = "1,0,0";
    Press("DrawOne");
    Press("DrawOne");
    EXPECT_THAT(Tip(), HasSubstr("Not enough coupons")) << "the shortage is said first, also while it turns";
    Press("Stop");
    TakePrize();

    struct Case {
        const char *chances, *zone;
        int coupons;
    };
    for (const auto [chances, zone, coupons] :
         {Case{"1,0,0", "Zone0", 2}, {"0,1,0", "Zone1", 20}, {"0,0,1", "Zone2", 0}}) {
        SCOPED_TRACE(chances);
        Config().DrawOne = chances;
        // After the price of 10 there are still 10 left, enough for another draw. The refusal
        // below can therefore only come from the turning wheel.
        LocalDB::SetCouponNum(20);
        Press("DrawOne");
        Snapshot("wheel_turning");
        Press("Stop");
        for (const char* again : {"DrawOne", "DrawTen"}) Press(again);
        EXPECT_THAT(Tip(), HasSubstr("still turning"));
        // One price is gone although draws were pressed three times, and the prize is not yet in.
        // With Zone1 the balance then goes from 10 to 30.
        EXPECT_EQ(LocalDB::GetCouponNum(), 10);
        TakePrize();
        EXPECT_EQ(ZoneUnderPointer(), zone);
        EXPECT_EQ(LocalDB::GetCouponNum(), 10 + coupons);
    }
    // The last case paid no coupons because its prize was this pet, which is put on at once.
    EXPECT_EQ(Worn(Pet), "Bumblebee");
}

TEST_F(WheelPlay, ATenDrawPaysEveryCellAndGoldForARepeatedPet) {
    // Makes all ten cells the same pet. The first one is kept and the other nine turn into 30 gold
    // each, which gives 270.
    Config().DrawTen = "0,0,1";
    Press("BTN_WEEKEND");
    Watch("DrawTen");
    Press("Stop");
    TakePrize("ten_draw");
    EXPECT_TRUE(Owns("Bumblebee", Pet));
    EXPECT_EQ(LocalDB::GetGold(), 9 * 30);
}

TEST_F(WheelPlay, ADrawIsPaidAlsoWhenItsScreenOrTheGameGoes) {
    // Ten cells of 2 coupons make 20. The single draw then takes 10 of these and wins 20, which
    // makes 30.
    Config().DrawTen = "1,0,0";
    Config().DrawOne = "0,1,0";
    Press("BTN_WEEKEND");
    WatchAcrossScenes("DrawTen");
    EXPECT_EQ(LocalDB::GetCouponNum(), 20);

    Press("BTN_WEEKEND");
    Press("DrawOne");
    // The wheel is neither stopped nor its prize taken, so the coupons must reach the balance
    // without the screen that shows them.
    Relaunch();
    EXPECT_EQ(LocalDB::GetCouponNum(), 30);
}

TEST_F(WheelPlay, ThereIsNoDrawOutsideThePeriods) {
    Tables().weekendDataBases[0]->Time = "1,2";
    // Plenty for a draw, so the refusal is due to the period and not to the price.
    LocalDB::SetCouponNum(50);
    Press("BTN_PASS");
    Press("ToWheel");
    for (const char* draw : {"DrawOne", "DrawTen"}) Press(draw);
    EXPECT_THAT(Tip(), HasSubstr("isn't running"));
    EXPECT_FALSE(Adverts::IsOnScreen());
    EXPECT_EQ(LocalDB::GetCouponNum(), 50);
}

TEST_F(WheelPlay, TheMissionCardShowsTheDaysCounts) {
    // Three of the four that Mission2 asks for, so it shows 3/4 and no check.
    LocalDB::SetTaskNum(2, 3);
    Press("BTN_GOALS");
    EXPECT_TRUE(IsShown("Mission0/check") && !IsShown("Mission2/check"));
    EXPECT_THAT(Driver::TextOf("Mission2"), HasSubstr("3/4"));
    EXPECT_THAT(Driver::TextOf("High"), HasSubstr("60"));
}

TEST_F(WheelPlay, TheFirstMissionGreysOnlyAtItsGoalAndNoCouponsShowOutsideThePeriods) {
    Tables().weekendDataBases[0]->Time = "1,2";
    // Both missions stand at 2. That greys the name of Mission3, while Mission0 keeps its name
    // white and only its number changes colour.
    LocalDB::SetTaskNum(0, 2);
    LocalDB::SetTaskNum(3, 2);
    Press("BTN_GOALS");
    const auto colourOf = [](const char* name) { return Driver::FindShown(name)->Get<Label>()->GetColor(); };
    EXPECT_EQ(colourOf("Mission0/Name"), Color::White);
    EXPECT_NE(colourOf("Mission3/Name"), Color::White);
    EXPECT_NE(colourOf("Mission0/num"), Color::White);
    EXPECT_EQ(Driver::TextOf("Low") + Driver::TextOf("High"), "");
    Snapshot("missions_between_periods");
}
