/*
 * Works out which pools of the coupon event are open, picks the prize of a draw and pays it.
 * Progress lives in LocalDB, so a PrizePool holds only its period and its rows. A draw takes two
 * steps: GetReward picks a slot without storing anything, then Win records that slot and pays it.
 */
#include "lobby/events/PrizePool.h"

#include <algorithm>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "core/bus/MsgFacade.h"
#include "core/time/LogicTime.h"
#include "engine/Application.h"
#include "engine/base/Checked.h"
#include "engine/resources/Resources.h"
#include "lobby/shop/Wardrobe.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

constexpr int kWeek = 7;

// The kinds of `LocalDB`'s pool counters.
constexpr int kPoolsOpen = 0;
constexpr int kPoolsDrawnEmpty = 1;

/// Null for gold.
Wardrobe::Item ItemOf(const PrizePool::Row& row) {
    if (row.Type == PrizePool::kPet) return Wardrobe::FindOrFirst(row.DrawPet, EquipType::Pet);
    return row.Type == PrizePool::kHat ? Wardrobe::FindOrFirst(row.DrawHat, EquipType::Hat) : nullptr;
}

// Only a hat is checked for being owned already. The duplicate pays gold under kDuplicateHat, the
// body by which UIPetEvent knows to show the conversion line.
void Pay(const PrizePool::Row& row) {
    if (row.Type == PrizePool::kGold) return Rewards::AddGold(row.Number);
    const Wardrobe::Item item = ItemOf(row);
    if (!item) return;
    if (row.Type == PrizePool::kPet) return Wardrobe::Unlock(*item, EquipType::Pet);
    if (!LocalDB::GetEquipUnlockState(item->name, EquipType::Hat)) return Wardrobe::Unlock(*item, EquipType::Hat);
    Rewards::AddGold(Rewards::kDuplicateGold, PrizePool::kDuplicateHat);
}

} // namespace

std::optional<int> PrizePool::EventDay() {
    // A start time that cannot be parsed counts as an event that has not begun.
    const auto start = DateTime::TryParse(ConfigDyncmicClient::ins.CouponStartTime);
    const DateTime now = Logic::Utils::GetServerTimeLocalDateTime();
    if (!start || now < *start) return std::nullopt;
    return now.DaysSince(*start);
}

int PrizePool::OpenDuePools() {
    const int periodDays = ConfigDyncmicClient::ins.CouponDuringTime;
    const int pondsNum = Count(XGlobal::Instance->drawDataBases) / kSlots;
    const std::optional<int> day = EventDay();
    if (!day || periodDays <= 0 || pondsNum == 0) return 0;

    // Periods of another length carry on from the last whole week that was stored.
    if (periodDays == kWeek) LocalDB::SetPondNum(*day / kWeek);
    const int64_t weeks = LocalDB::GetPondNum();
    // With weekly periods, day 16 stores week 2 and gives 2 + 2 / 7 = 2, so three pools are open.
    // If the period then becomes 3 days, day 20 gives 2 + 6 / 3 = 4, so five are. The clamp keeps
    // the last pool open once the table runs out.
    const int open = std::clamp<int64_t>(weeks + (*day - weeks * kWeek) / periodDays, 0, pondsNum - 1) + 1;
    LocalDB::SetPondOver(kPoolsOpen, open);
    return open;
}

SpritePtr PrizePool::IconOf(const Row& row) {
    if (row.Type == kGold) return Resources::LoadSprite("shop/fittings/coins");
    const Wardrobe::Item item = ItemOf(row);
    return item ? item->LoadIcon() : nullptr;
}

PrizePool::PrizePool(int period) : sign(period) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // The global table holds the periods one after another, seven rows each: slot 3 of period
        // 2 is row 17.
        drawDataBases.push_back(XGlobal::Instance->drawDataBases.at(period * kSlots + slot));
    }
}

bool PrizePool::IsWon(int slot) const {
    return LocalDB::GetHaveGotReward(sign, slot) == 1;
}

bool PrizePool::IsDrawnEmpty() const {
    return LocalDB::GetLotterNum(sign) >= kSlots;
}

std::optional<int> PrizePool::GetReward() const {
    std::vector<int> pets, others;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!IsWon(slot)) (At(slot)->Type == kPet ? pets : others).push_back(slot);
    }
    const std::vector<int> chances = ListIntegers(ConfigDyncmicClient::ins.DrawProbability);
    const int draws = LocalDB::GetLotterNum(sign);
    // The chance depends on how many draws this pool has had: the first draw reads entry 0. Past
    // the end of the list it is 0, which never succeeds because the roll starts at 1.
    const int petChance = HasIndex(chances, draws) ? chances[draws] : 0;
    const bool petDrawn = petChance >= Random().Range(1, Rewards::kCertain + 1);
    // When only pets are left, a failed roll gives one anyway: a page never refuses a draw while a prize is left.
    if (!pets.empty() && (petDrawn || others.empty())) return pets.front();
    if (others.empty()) return std::nullopt;
    return Random().Pick(others);
}

void PrizePool::Win(int slot) const {
    // The count goes up before IsDrawnEmpty reads it, so the seventh draw itself adds the pool to
    // those drawn empty.
    LocalDB::SetLotteryNum(sign, LocalDB::GetLotterNum(sign) + 1);
    if (IsDrawnEmpty()) LocalDB::SetPondOver(kPoolsDrawnEmpty, LocalDB::GetPondOver(kPoolsDrawnEmpty) + 1);
    LocalDB::SetHaveGotReward(sign, slot);
    Pay(*At(slot));
}
