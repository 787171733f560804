/*
 * Checks what a new day does to a player's saved counters, and that feedback written offline
 * reaches the server after a log-in. The fixture plays one day in its constructor and moves the
 * clock on, so its two tests start with a reset due. Each breaks that reset off in the middle, by
 * restoring an earlier save file or by throwing, and expects yesterday's values after a restart,
 * then one whole reset. The other tests start from a plain app.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/ports/Reporter.h"
#include "lobby/home/DailyReset.h"
#include "lobby/home/Feedback.h"
#include "net/ScriptedLogin.h"
#include "protocol/Account.pb.h"
#include "support/AppTest.h"

using LobbyRecords = AppTest;

namespace {

/// A day that has been played, and the next morning.
struct NextMorning : AppTest {
    // The first reset has to come before the setters: it stamps the current day, and run later it
    // would clear the very values the tests look for.
    NextMorning() {
        OpenTheCouponEvent();
        DailyReset::ResetCounters();
        yesterday = LocalDB::GetDay();
        LocalDB::SetDayRewardVideoNum(4);
        LocalDB::SetRewardSign(9, true);
        LocalDB::SetBuyLimit(2, 1);
        LocalDB::SetTaskNum(3, 1);
        LocalDB::SetADGetCouponNum(0, 3);
        LocalDB::SetCouponNum(7);
        PetTrialRecord::Begin("Lamb");
        clock.Advance(24 * 3600);
        Step();
    }

    /// The configuration, which a restart forgets until it is served again.
    static void OpenTheCouponEvent() {
        auto& config = ConfigDyncmicClient::ins;
        config.DailyMissionOpen = true;
        config.CouponStartTime = "2000-1-1";
        config.CouponEndtime = "2100-1-1";
    }

    // The order of this list is what both expectations below rely on. Task 10 is the odd one: the
    // constructor does not set it, since the reset itself leaves it at 1.
    std::vector<int> Counters() const {
        return {LocalDB::GetDayRewardVideoNum(), LocalDB::GetRewardSign(9), LocalDB::GetBuyLimit(2),
                LocalDB::getTaskNum(3),          LocalDB::getTaskNum(10),   LocalDB::GetADGetCouponNum(0),
                LocalDB::GetCouponNum()};
    }

    void ExpectYesterday() const {
        EXPECT_EQ(LocalDB::GetDay(), yesterday);
        EXPECT_THAT(Counters(), testing::ElementsAre(4, 1, 1, 1, 1, 3, 7));
    }

    /// Once whole: the coupon that yesterday's videos earned is paid once.
    void ExpectResetOnce() {
        OpenTheCouponEvent();
        // The second visit falls on the same new day and must change nothing. The coupons go from
        // 7 to 8; paying on both visits would give 9.
        for (int visit = 0; visit < 2; ++visit) DailyReset::ResetCounters();
        EXPECT_NE(LocalDB::GetDay(), yesterday);
        EXPECT_THAT(Counters(), testing::ElementsAre(0, 0, 0, 0, 1, 0, 8));
        EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Default");
    }

    std::filesystem::path File() const { return folder.Path() / "storage/quillmoor/org.quillmoor.client/player.json"; }

    std::string yesterday;
    /// The reset reports the day's log-in in its middle, with the coupon and the lent pet still to come.
    static constexpr std::string_view kMidway = "Task_0Complete";
    // Static because the lambda handed to the reporter captures nothing and can reach only such
    // members.
    static inline std::optional<std::string> fileAtTheKill;
    static inline std::filesystem::path file;
};

} // namespace

TEST_F(NextMorning, AResetKilledMidwayLeavesTheFileAtYesterdayAndIsDoneWholeAtTheNextStart) {
    file = File();
    // The value outlives a test, so it is emptied here; otherwise the assertion below could pass
    // on a copy from an earlier run.
    fileAtTheKill.reset();
    Reporter::PlugIn([](std::string_view event) {
        // Runs while ResetCounters is still at work, so the copy holds just what had reached the
        // disk by then.
        if (event == kMidway) fileAtTheKill = engine::ReadFile(file);
    });
    DailyReset::ResetCounters();
    ASSERT_TRUE(fileAtTheKill);
    // The reset above ran to its end. Putting the copy back discards whatever it saved after the
    // event, so the restart finds what a process killed at that moment would have left.
    engine::WriteFile(file, *fileAtTheKill);
    Reboot();
    ExpectYesterday();
    ExpectResetOnce();
}

TEST_F(NextMorning, AResetThatFailsMidwayChangesNothingAndIsDoneWholeNextTime) {
    Reporter::PlugIn([](std::string_view event) {
        if (event == kMidway) throw std::runtime_error("the analytics host failed");
    });
    EXPECT_THROW(DailyReset::ResetCounters(), std::runtime_error);
    // Checked twice: here for the values in memory, and after the restart for those in the file.
    ExpectYesterday();
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Lamb");
    Reboot();
    ExpectYesterday();
    ExpectResetOnce();
}

TEST_F(LobbyRecords, ANewDayResetsTheDaysLimitsOnceAndKeepsWhatWasEarned) {
    auto& config = ConfigDyncmicClient::ins;
    config.DailyMissionOpen = true;
    config.CouponStartTime = "2000-1-1";
    config.CouponEndtime = "2100-1-1";
    const auto visitLobby = [] {
        DailyReset::ResetFreeGold();
        DailyReset::ResetCounters();
        return std::vector{LocalDB::GetGoldAwardNum(), LocalDB::GetDayRewardVideoNum(), LocalDB::getTaskNum(3),
                           LocalDB::getTaskNum(10),    LocalDB::GetADGetCouponNum(0),   LocalDB::GetCouponNum()};
    };
    EXPECT_THAT(visitLobby(), testing::ElementsAre(0, 0, 0, 1, 0, 0));

    // Every value differs from what the first visit returned, so a second reset on the same day
    // would show in at least one of them.
    LocalDB::SetGoldAwardNum(2);
    LocalDB::SetDayRewardVideoNum(4);
    LocalDB::SetTaskNum(3, 1);
    LocalDB::SetTaskNum(10, 2);
    LocalDB::SetADGetCouponNum(0, 3);
    LocalDB::SetCouponNum(7);
    LocalDB::SetRewardSign(9, true);
    PetTrialRecord::Begin("Lamb");
    EXPECT_THAT(visitLobby(), testing::ElementsAre(2, 4, 1, 2, 3, 7));

    clock.Advance(24 * 3600);
    Step();
    // Task 10 drops from 2 back to 1 instead of 0, and the coupons are kept and grow by one.
    EXPECT_THAT(visitLobby(), testing::ElementsAre(0, 0, 0, 1, 0, 8));
    EXPECT_FALSE(LocalDB::GetRewardSign(9));
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Default");
}

TEST_F(LobbyRecords, FeedbackWrittenOfflineSurvivesARestartAndLeavesNewestFirst) {
    for (const char* message : {"older", "newer"}) Feedback::FromThisDevice("me", message).SendOrKeep();
    // Nobody is logged in yet, so this attempt must leave both messages waiting.
    Feedback::SendWaiting();
    Reboot();

    ScriptedPeer gate{[this] { Step(); }};
    LogInTo(gate);

    Feedback::SendWaiting();
    EXPECT_EQ(gate.Expect<C2G_Feedback_Ntt>().ShortDebugString(),
              R"(contact: "me" suggestion: "newer" ramSize: "4096" oSV: "Linux")");
    EXPECT_EQ(gate.Expect<C2G_Feedback_Ntt>().suggestion(), "older");
    EXPECT_TRUE(Feedback::Waiting().empty());
}
