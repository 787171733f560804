#include "lobby/home/DailyReset.h"

#include "ads/Reporter.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/time/DateTime.h"
#include "lobby/activity/BaseActivity.h"
#include "lobby/activity/PetTrial.h"

namespace DailyReset {
namespace {

constexpr int kPassSteps = 10;
constexpr int kBuyLimits = 4;
constexpr int kPopupOccasions = 3;

// The task counters, and those that the day's log-in sets to 1.
constexpr int kTaskCounters = 16;
constexpr int kLogInProgress = 0;
constexpr int kLogInDone = 5;
constexpr int kMissionsDone = 10;

constexpr int kCouponVideos = 0;
constexpr int kCouponGrants = 1;
/// More videos than this, left over from yesterday, are worth a coupon.
constexpr int kUnpaidVideos = 2;

std::string Today() {
    return DateTime::Now().ToLongDateString();
}

void ResetPass() {
    LocalDB::SetDayCloseAD(0);
    LocalDB::SetDayRewardVideoNum(0);
    for (int step = 0; step < kPassSteps; ++step) LocalDB::SetRewardSign(step, false);
}

void ResetMissions() {
    for (int counter = 0; counter < kTaskCounters; ++counter) LocalDB::SetTaskNum(counter, 0);
    for (const int counter : {kLogInProgress, kLogInDone, kMissionsDone}) LocalDB::SetTaskNum(counter, 1);
    Reporter::Event("Task_0Complete");
}

void SettleCouponVideos() {
    if (!ConfigDyncmicClient::ins.DailyMissionOpen || BaseActivity::OnNewYearActivity()) return;
    if (LocalDB::GetADGetCouponNum(kCouponVideos) > kUnpaidVideos) LocalDB::SetCouponNum(LocalDB::GetCouponNum() + 1);
    LocalDB::SetADGetCouponNum(kCouponVideos, 0);
    LocalDB::SetADGetCouponNum(kCouponGrants, 0);
}

} // namespace

void ResetFreeGold() {
    if (LocalDB::GetGoldDay() == Today()) return;
    LocalDB::SetGoldDay(Today());
    LocalDB::SetGoldAwardNum(0);
}

void ResetCounters() {
    if (LocalDB::GetDay() == Today()) return;
    ResetPass();
    LocalDB::SetDay(Today());
    for (int type = 0; type < kBuyLimits; ++type) LocalDB::SetBuyLimit(type, 0);
    LocalDB::SetSkillTrail(true);
    for (int occasion = 0; occasion < kPopupOccasions; ++occasion) LocalDB::SetProbabilityNum(occasion, 0);
    ResetMissions();
    SettleCouponVideos();
    LocalDB::SetNumberOfGrowingPrice(0);
    PetTrial::End();
}

} // namespace DailyReset
