#pragma once

#include <string>

#include "app/global/GameEnums.h"
#include "app/progress/ProgressKeys.h"

struct BaseEquipmentData;
struct Suit;
enum class E_LanguageType : int32_t;

/// The slots that remember the outfit during a trial. They are not numbered like `EquipType`.
namespace TrialSlot {
inline constexpr int kHat = 0;
inline constexpr int kSkin = 1;
inline constexpr int kPet = 2;
} // namespace TrialSlot

/// The daily pass's steps: each rewarded video of the day reaches one.
inline constexpr int kPassSteps = 10;

/// The player's progress by name. Every setter is written to disk at once.
class LocalDB {
public:
    // Cosmetics.
    static std::string GetSelectEquip(EquipType type) { return ProgressKeys::kWorn.Get(type); }
    static void UpdateSelectEquip(const std::string& name, EquipType type) { ProgressKeys::kWorn.Set(name, type); }
    static bool GetEquipUnlockState(const std::string& name, EquipType type);
    static void UpdateEquipUnlockState(const std::string& name, EquipType type, bool state);
    static int GetEquipVideoCount(const std::string& name, EquipType type);
    /// Pays `count` towards the item. True, and the item is owned, once the total reaches its price.
    static bool UpdateEquipVideoCount(const BaseEquipmentData& item, EquipType type, int count);
    static int GetPetChipCount(const std::string& name, EquipType type);
    /// The same with chips.
    static bool UpdatePetChipCount(const BaseEquipmentData& pet, EquipType type, int count);
    /// The Unix time at which a timed grant of an item or suit ends; 0 for none.
    static int GetClockTime(const std::string& name) { return ProgressKeys::kGrantEnd.Get(name); }
    static void SetClockTime(const std::string& name, int time) { ProgressKeys::kGrantEnd.Set(time, name); }
    static int GetColorIdx() { return ProgressKeys::kColor.Get(); }
    static void UpdateColorIdx(int index) { ProgressKeys::kColor.Set(index); }
    static int GetLibarary() { return ProgressKeys::kShopTab.Get(); }
    static void SetLibrary(int tab) { ProgressKeys::kShopTab.Set(tab); }

    // Suits. `sort` names a part: 0 the hat, 1 the skin.
    static int GetSuitVideoCount(const std::string& suit) { return ProgressKeys::kSuitPaid.Get(suit); }
    static void SetSuitVideoCount(const std::string& suit, int count) { ProgressKeys::kSuitPaid.Set(count, suit); }
    static int GetSelectSuitSingle(const Suit& suit, int sort);
    static void SetSelectSuitSingle(const Suit& suit, int sort, int state);
    /// True when the suit is unlocked. One whose parts the tables lack never is.
    static bool getSuitLock(const Suit& suit, const std::string& suitName);

    // Trials. `slot` is a `TrialSlot`.
    static bool GetTrial() { return ProgressKeys::kTrial.Get(); }
    static void SetTrial(bool state) { ProgressKeys::kTrial.Set(state); }
    static std::string GetCurrentEquip(int slot) { return ProgressKeys::kWornBeforeTrial.Get(slot); }
    static void SetCurrentEquip(const std::string& name, int slot) { ProgressKeys::kWornBeforeTrial.Set(name, slot); }
    static int GetTrialSuit() { return ProgressKeys::kTrialSuit.Get(); }
    static void SetTrialSuit(int id) { ProgressKeys::kTrialSuit.Set(id); }
    static std::string GetTrailPet() { return ProgressKeys::kTrialPet.Get(); }
    static void SetTrialPet(const std::string& name) { ProgressKeys::kTrialPet.Set(name); }

    // Gold, coupons and the coupon event.
    static int GetGold() { return ProgressKeys::kGold.Get(); }
    static void SetGold(int gold) { ProgressKeys::kGold.Set(gold); }
    static int GetGoldAwardNum() { return ProgressKeys::kGoldAwards.Get(); }
    static void SetGoldAwardNum(int count) { ProgressKeys::kGoldAwards.Set(count); }
    static std::string GetGoldDay() { return ProgressKeys::kGoldDay.Get(); }
    static void SetGoldDay(const std::string& day) { ProgressKeys::kGoldDay.Set(day); }
    static int GetIsGain() { return ProgressKeys::kGain.Get(); }
    static void SetIsGain(bool state) { ProgressKeys::kGain.Set(state); }
    static int GetCouponNum() { return ProgressKeys::kCoupons.Get(); }
    static void SetCouponNum(int count) { ProgressKeys::kCoupons.Set(count); }
    static int GetNewCouponData(int type) { return ProgressKeys::kNewCoupons.Get(type); }
    static void SetNewCouponData(int type, int count) { ProgressKeys::kNewCoupons.Set(count, type); }
    /// Kind 0: videos watched towards the next grant of coupons. Kind 1: grants today.
    static int GetADGetCouponNum(int kind) { return ProgressKeys::kCouponAds.Get(kind); }
    static void SetADGetCouponNum(int kind, int count) { ProgressKeys::kCouponAds.Set(count, kind); }
    static int GetPondNum() { return ProgressKeys::kPool.Get(); }
    static void SetPondNum(int pool) { ProgressKeys::kPool.Set(pool); }
    static int GetLotterNum(int pool) { return ProgressKeys::kPoolDraws.Get(pool); }
    static void SetLotteryNum(int pool, int draws) { ProgressKeys::kPoolDraws.Set(draws, pool); }
    static int GetHaveGotReward(int pool, int site) { return ProgressKeys::kPoolPrizeWon.Get(pool, site); }
    static void SetHaveGotReward(int pool, int site) { ProgressKeys::kPoolPrizeWon.Set(1, pool, site); }
    /// Kind 0: pools opened. Kind 1: pools drawn empty.
    static int GetPondOver(int kind) { return ProgressKeys::kPoolCounts.Get(kind); }
    static void SetPondOver(int kind, int count) { ProgressKeys::kPoolCounts.Set(count, kind); }

    // The day's counters and the pass.
    static std::string GetDay() { return ProgressKeys::kDay.Get(); }
    static void SetDay(const std::string& day) { ProgressKeys::kDay.Set(day); }
    static int GetNumberOfGrowingPrice() { return ProgressKeys::kGrowingPrice.Get(); }
    static void SetNumberOfGrowingPrice(int step) { ProgressKeys::kGrowingPrice.Set(step); }
    static int getTaskNum(int counter) { return ProgressKeys::kTask.Get(counter); }
    static void SetTaskNum(int counter, int count) { ProgressKeys::kTask.Set(count, counter); }
    /// Sort 0: on entering the lobby. 1: before a match. 2: on the end screen.
    static int GetProbabilityNum(int sort) { return ProgressKeys::kPopupSteps.Get(sort); }
    static void SetProbabilityNum(int sort, int steps) { ProgressKeys::kPopupSteps.Set(steps, sort); }
    static int GetDayRewardVideoNum() { return ProgressKeys::kVideosToday.Get(); }
    static void SetDayRewardVideoNum(int count) { ProgressKeys::kVideosToday.Set(count); }
    static int GetDayCloseAD() { return ProgressKeys::kCloseAdVideos.Get(); }
    static void SetDayCloseAD(int count) { ProgressKeys::kCloseAdVideos.Set(count); }
    static bool GetRewardSign(int level) { return ProgressKeys::kPassClaimed.Get(level); }
    static void SetRewardSign(int level, bool claimed) { ProgressKeys::kPassClaimed.Set(claimed, level); }

    // Rariredo's skills.
    static int GetSkillCount(int skill, int kind = 1) { return ProgressKeys::kSkillUses.Get(skill, kind); }
    static void SetSkillCount(int skill, int count) { ProgressKeys::kSkillUses.Set(count, skill, 1); }
    static int GetSkillDrawADCount() { return ProgressKeys::kSkillDrawAds.Get(); }
    static void SetSkillDrawADCount(int count) { ProgressKeys::kSkillDrawAds.Set(count); }
    static int GetBuyLimit(int skill) { return ProgressKeys::kSkillPurchases.Get(skill); }
    static void SetBuyLimit(int skill, int count) { ProgressKeys::kSkillPurchases.Set(count, skill); }
    static bool GetSkillTrail() { return ProgressKeys::kSkillTrial.Get(); }
    static void SetSkillTrail(bool state) { ProgressKeys::kSkillTrial.Set(state); }

    // The player.
    /// The current language while none is stored.
    static E_LanguageType GetLanguage();
    static void SetLanguage(E_LanguageType language);
    /// Kind 0: the crew's tip. Kind 1: the ducks'.
    static int GetIsNewPlayerTipNum(int kind) { return ProgressKeys::kRoleTips.Get(kind); }
    static void SetIsNewPlayerTipNum(int kind, int count) { ProgressKeys::kRoleTips.Set(count, kind); }
    static int GetGameRounds() { return ProgressKeys::kGameRounds.Get(); }
    static void SetGameRounds(int count) { ProgressKeys::kGameRounds.Set(count); }
    static int GetRewardVideoCount() { return ProgressKeys::kVideosEver.Get(); }
    static void SetRewardVideoCount(int count) { ProgressKeys::kVideosEver.Set(count); }

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
};
