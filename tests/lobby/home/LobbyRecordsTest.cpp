#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "lobby/home/DailyReset.h"
#include "lobby/home/Feedback.h"
#include "net/ScriptedLogin.h"
#include "protocol/Account.pb.h"
#include "support/AppTest.h"

using LobbyRecords = AppTest;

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
    EXPECT_THAT(visitLobby(), testing::ElementsAre(0, 0, 0, 1, 0, 8));
    EXPECT_FALSE(LocalDB::GetRewardSign(9));
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "Default");
}

TEST_F(LobbyRecords, FeedbackWrittenOfflineSurvivesARestartAndLeavesNewestFirst) {
    for (const char* message : {"older", "newer"}) Feedback::FromThisDevice("me", message).SendOrKeep();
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
