/*
 * Drives the activity code on a small canvas built in code: the queue of windows, the coupon and
 * weekend events, the chances of a pop-up, the pet trial and the reward window. The tests set the
 * fields of one shared config, call the code and click the buttons by their paths. The fixture's
 * finish callback counts how often the queue of windows has come to its end.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/kit/Node.h"
#include "core/screens/UIManager.h"
#include "core/time/LogicTime.h"
#include "lobby/activity/PetTrial.h"
#include "programs/client/Driver.h"
#include "support/AppTest.h"
#include "ui/activity/ActivityPopups.h"
#include "ui/activity/ReceivePanel.h"

using ActivityPopups::Occasion;
using testing::HasSubstr;

namespace {

struct Activities : AppTest {
    Activities() {
        LoadServedTables();
        config.EventMainSwitch = true;
        engine::Instantiate([&] {
            const Node ui = Node::Canvas("UIRoot");
            ui.Add<UIManager>();
            const Node windows = ui.Group("BaseUI");
            activity = windows.Group("Activity").Add<BaseActivity>();
            // Both windows have a Close button on either side, so a click must name the side too,
            // as in "Screen/Left/Close".
            for (const char* name : {"Screen", "Plain"}) {
                const Node window = windows.Screen(name);
                for (const char* side : {"Left", "Right"})
                    window.Group(side).Button("Close", {*side == 'L' ? Anchor::Left : Anchor::Right}, {});
            }
            // Only "Screen" gets a BaseUI. "Plain" stays without one, so the queue is tried on
            // both kinds of window.
            windows.Object().FindChild("Screen")->Add<BaseUI>();
            BuildPetTrial(windows);
            BuildReceivePanel(windows);
        });
        BaseActivity::AddFinishCallback({activity, [this] { ++finished; }});
        Step();
    }

    ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    Driver driver{[this] { Step(); }};
    Ref<BaseActivity> activity;
    int finished = 0;
};

} // namespace

TEST_F(Activities, QueuedWindowsOpenInTurnPassingOverSkippedAndUnknownOnes) {
    // The second round clicks the same buttons again: a listener left over from the first would
    // finish the queue too often.
    for (int round = 1; round <= 2; ++round) {
        activity->uIItmes.Enqueue("Screen");
        // Queued with true, this window is passed over when its turn comes, as is the next name,
        // for which the fixture builds no window.
        activity->uIItmes.Enqueue("PetTry", true);
        activity->uIItmes.Enqueue("Nowhere");
        activity->uIItmes.Enqueue("Plain");
        activity->uIItmes.Show();
        EXPECT_FALSE(Driver::FindShown("Plain"));
        driver.Click("Screen/Left/Close");
        // "Plain" is still open, so the queue has not ended: the count is 0 in the first round and
        // 1 in the second.
        EXPECT_EQ(finished, round - 1);
        EXPECT_FALSE(Driver::FindShown("Screen") || Driver::FindShown("PetTry"));
        driver.Click("Plain/Left/Close");
        EXPECT_EQ(finished, round) << "no listener stays on any of the buttons";
    }

    // With the main switch off the queue ends within Show, without a click, which takes the count
    // from 2 to 3.
    config.EventMainSwitch = false;
    activity->uIItmes.Enqueue("Plain");
    activity->uIItmes.Show();
    EXPECT_EQ(finished, 3);
}

TEST_F(Activities, TheCouponEventRunsThroughItsLastDayAndNotOnUnreadableDates) {
    // Dates are counted from today, so the cases hold on whatever day the test runs.
    const auto day = [](int offset) { return DateTime::Now().Date().AddDays(offset).ToString(); };
    // Start and end are both today's date, and the event still runs: the end date counts as a
    // whole day.
    const std::tuple<std::string, std::string, bool> cases[] = {{day(0), day(0), true},
                                                                {day(1), day(5), false},
                                                                {day(-5), day(-2), false},
                                                                {"", day(1), false},
                                                                {day(-1), "soon", false}};
    for (const auto& [start, end, running] : cases) {
        config.CouponStartTime = start;
        config.CouponEndtime = end;
        // OnNewYearActivity answers false while the coupon event runs, hence the negation.
        EXPECT_EQ(!BaseActivity::OnNewYearActivity(), running) << start << " to " << end;
    }
}

TEST_F(Activities, TheFirstWeekendRowThatHoldsTheServersTimeWins) {
    XGlobal::Instance->weekendDataBases.clear();
    for (const char* time : {"", "100,200", "150,300"})
        XGlobal::Instance->weekendDataBases.push_back(std::make_shared<XGlobal::WeekendDataBase>(time));
    // Both ends of a row count: 100 finds row 1 and 300 finds row 2. At 160 rows 1 and 2 both hold
    // the time and the earlier wins; 301 is past them all, for which -1 stands.
    for (const auto& [now, row] : {std::pair{100, 1}, {160, 1}, {300, 2}, {301, -1}}) {
        Logic::Utils::SetCurrentServerTime(now);
        const auto weekend = activity->OnWeekendActivity();
        EXPECT_EQ(weekend.activitySwitchOn ? weekend.activityPond : -1, row) << now;
    }
}

TEST_F(Activities, TheDaysChancesAreUsedInOrderAndTheLastRepeats) {
    config.GameStartList = "Plain";
    config.GameStartListProbability = "100,often,100";
    // The chances are certain or unreadable, so no luck is involved. The unreadable second one
    // counts as no chance, and the fourth roll uses the third chance again.
    for (const bool shown : {true, false, true, true})
        EXPECT_EQ(ActivityPopups::Roll(Occasion::BeforeMatch, *activity), shown);

    config.GameStartListProbability = "100";
    EXPECT_TRUE(ActivityPopups::Roll(Occasion::BeforeMatch, *activity)) << "the stored index is past this list";
    config.GameStartListProbability = "";
    EXPECT_FALSE(ActivityPopups::Roll(Occasion::BeforeMatch, *activity));
}

TEST_F(Activities, ASecondPetTrialStillEndsWithThePlayersOwnPet) {
    config.PetRecommend = "Frog,Lamb";
    LocalDB::UpdateEquipUnlockState("Frog", EquipType::Pet, true);
    LocalDB::UpdateSelectEquip("Frog", EquipType::Pet);
    // The player already owns the frog, so the offer passes on to the next name in the list.
    ASSERT_EQ(PetTrialRecord::Offered()->name, "Lamb");

    PetTrialRecord::Begin("Lamb");
    // This begins while the first trial still runs. The pet to give back must stay the one from
    // before both, or End would leave the player with the lamb.
    PetTrialRecord::Begin("Robot");
    PetTrialRecord::End();
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Frog");
    EXPECT_FALSE(PetTrialRecord::IsRunning());
}

TEST_F(Activities, TheRewardPopUpShowsEachQueuedRewardAndThenCloses) {
    for (const char* caption : {"one", "two"}) BaseActivity::getRewardQueue.emplace(nullptr, caption);
    ReceivePanel::ShowQueued();
    for (const char* caption : {"one", "two"}) {
        RunFor(0.3);
        EXPECT_THAT(Driver::TextOf("ReceivePanel"), HasSubstr(caption));
        driver.Click("close_Btn");
    }
    EXPECT_FALSE(Driver::FindShown("ReceivePanel"));

    // Both rewards have been taken from the queue by now, so this call opens nothing.
    ReceivePanel::ShowQueued();
    EXPECT_FALSE(Driver::FindShown("ReceivePanel") || UIManager::Instance->GetTopUI());
    ReceivePanel::ShowCoupons(30);
    EXPECT_THAT(Driver::TextOf("ReceivePanel"), HasSubstr("30"));
}
