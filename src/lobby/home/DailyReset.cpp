#include "lobby/home/DailyReset.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/DailyMissions.h"
#include "app/progress/DataPersist.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/time/DateTime.h"
#include "lobby/pass/PassTrack.h"
#include "ui/activity/BaseActivity.h"

namespace DailyReset {
namespace {

constexpr int kBuyLimits = 4;
constexpr int kPopupOccasions = 3;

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
    for (int step = 0; step < PassTrack::kSteps; ++step) LocalDB::SetRewardSign(step, false);
}

void SettleCouponVideos() {
    if (!ConfigDyncmicClient::ins.DailyMissionOpen || BaseActivity::OnNewYearActivity()) return;
    if (LocalDB::GetADGetCouponNum(kCouponVideos) > kUnpaidVideos) LocalDB::SetCouponNum(LocalDB::GetCouponNum() + 1);
    LocalDB::SetADGetCouponNum(kCouponVideos, 0);
    LocalDB::SetADGetCouponNum(kCouponGrants, 0);
}

} // namespace

// Each day's reset reaches the file in one write, so that a game killed or failing in its middle finds the day not yet
// begun at its next start, and begins it whole: nothing is reset by halves, and yesterday's coupon is paid once.

void ResetFreeGold() {
    if (LocalDB::GetGoldDay() == Today()) return;
    const DataPersist::Batch together;
    LocalDB::SetGoldDay(Today());
    LocalDB::SetGoldAwardNum(0);
}

void ResetCounters() {
    if (LocalDB::GetDay() == Today()) return;
    const DataPersist::Batch together;
    ResetPass();
    LocalDB::SetDay(Today());
    for (int type = 0; type < kBuyLimits; ++type) LocalDB::SetBuyLimit(type, 0);
    LocalDB::SetSkillTrail(true);
    for (int occasion = 0; occasion < kPopupOccasions; ++occasion) LocalDB::SetProbabilityNum(occasion, 0);
    DailyMissions::BeginDay();
    SettleCouponVideos();
    LocalDB::SetNumberOfGrowingPrice(0);
    PetTrialRecord::End();
}

} // namespace DailyReset
