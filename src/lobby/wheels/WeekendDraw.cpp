/*
 * Turns one table row into coupon amounts, a pet and a price, then rolls prizes and pays them out.
 * `Roll` only picks and `Pay` only grants; neither takes the price. The chances are read from the
 * configuration at every roll, not kept with the row.
 */
#include "lobby/wheels/WeekendDraw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

using Weights = std::array<int, WeekendDraw::kPrizeKinds>;

/// 0 when the list has no number there.
int NumberAt(const std::vector<std::string>& entries, int index) {
    return HasIndex(entries, index) ? TryParse<int>(entries[index]).value_or(0) : 0;
}

// A short list is filled up with 0 and a long one cut, so that there is one weight for each prize.
Weights WeightsOf(std::string_view fractions) {
    std::vector<double> chances = ListFractions(fractions);
    chances.resize(WeekendDraw::kPrizeKinds);
    Weights weights;
    std::ranges::transform(chances, weights.begin(), [](double chance) {
        return static_cast<int>(std::lrint(std::clamp(chance, 0.0, 1.0) * Rewards::kCertain));
    });
    return weights;
}

// Rolls for the prizes in turn, each against what is left of the total. Weights of 70, 20 and 10
// meet 100, then 30, then 10, so the second wins 30/100 * 20/30 = 20% of the time. The chances
// therefore need not add up to 1.
WeekendDraw::Prize RollCell(const Weights& weights) {
    int remaining = std::reduce(weights.begin(), weights.end());
    for (int prize = 0; prize < WeekendDraw::kPrizeKinds; ++prize) {
        if (weights[prize] >= Random().Range(1, remaining + 1)) return static_cast<WeekendDraw::Prize>(prize);
        remaining -= weights[prize];
    }
    return WeekendDraw::Prize::LowCoupons;
}

} // namespace

WeekendDraw::WeekendDraw(const ServerTables::WeekendDataBase& row) {
    std::vector<std::string> awardName = ListEntries(row.Reward);
    // The fixed indices below need three entries, in the order of `Prize`. A missing coupon entry
    // yields an amount of 0.
    awardName.resize(kPrizeKinds);
    coupon_low = NumberAt(ListEntries(awardName[0], "_"), 1);
    coupon_high = NumberAt(ListEntries(awardName[1], "_"), 1);
    petData = Wardrobe::Find(awardName[2], EquipType::Pet);
    needCouponNum = NumberAt(ListEntries(row.Price), 0);
}

std::vector<WeekendDraw::Prize> WeekendDraw::Roll(bool isTenDraw) const {
    const Weights weights = WeightsOf(isTenDraw ? ConfigDyncmicClient::ins.DrawTen : ConfigDyncmicClient::ins.DrawOne);
    std::vector<Prize> prizes(isTenDraw ? kTenDrawCells : 1);
    std::ranges::generate(prizes, [&] { return RollCell(weights); });
    return prizes;
}

void WeekendDraw::Pay(std::span<const Prize> prizes) const {
    // Ownership is looked up for each pet in turn, so that a pet unlocked by an earlier cell
    // counts as owned.
    for (const Prize prize : prizes) {
        if (prize != Prize::Pet) {
            Rewards::AddCoupons(CouponsOf(prize));
        } else if (!petData || LocalDB::GetEquipUnlockState(petData->name, EquipType::Pet)) {
            Rewards::AddGold(Rewards::kDuplicateGold);
        } else {
            Wardrobe::Unlock(*petData, EquipType::Pet);
            LocalDB::UpdateSelectEquip(petData->name, EquipType::Pet);
        }
    }
    MsgFacade::SendMsg(MsgType::CouponNum);
}

int WeekendDraw::CouponsOf(Prize prize) const {
    if (prize == Prize::Pet) return 0;
    return prize == Prize::HighCoupons ? coupon_high : coupon_low;
}
