/*
 * Computes prices and earnings of pets from their level and keeps the pets, silver and shop stock
 * in a save file. Amounts grow by powers and pass through one clamp before they become an int.
 * Loading and saving go through a SaveData, whose fields are copied to and from the component as a
 * whole.
 */
#include "lobby/idle/DataCount.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/AdMgrHelper.h"
#include "app/progress/LocalDB.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstPetPrice = 15;
constexpr float kBasePrice = 300;
constexpr float kPriceRisePerLevel = 3;
constexpr float kPriceRisePerPurchase = 1.18f;
constexpr double kGoldPerLevel = 5;

// Clamps before the cast, since casting a double beyond int's range is undefined. A double holds
// the largest int exactly; a float would round it up past the range.
int Saturated(double amount) {
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

/// `factor` applied once for each step after the first.
float Growth(float factor, int step) {
    return std::pow(factor, static_cast<float>(step) - 1);
}

} // namespace

void DataCount::LoadJsonData(DataCount& data) {
    std::string text;
    if (!SaveData::LoadFromFile(text, SaveData::kSynthesizeFile)) return;
    SaveData saved;
    saved.LoadFromJson(text);
    data.LoadFromSaveData(saved);
    engine::Log::Info("Complete");
}

void DataCount::SaveJsonData(const DataCount& data) {
    SaveData saved;
    data.PopulateSaveData(saved);
    // At the level of the save file's own lines, so that the write and its outcome read together.
    if (SaveData::WriteToFile(saved.ToJson(), SaveData::kSynthesizeFile)) engine::Log::Error("Success");
}

void DataCount::LoadFromSaveData(const SaveData& saved) {
    CurrentPetDatas = saved.PetDatas;
    CurrentSilverCount = saved.SilverCoinCount;
    CurrentShopPetDatas = saved.ShopPetDatas;
}

void DataCount::PopulateSaveData(SaveData& saved) const {
    saved.PetDatas = CurrentPetDatas;
    saved.SilverCoinCount = CurrentSilverCount;
    saved.ShopPetDatas = CurrentShopPetDatas;
}

// Doubles with each level: 1 at level 1, 16 at level 5, and the largest int from level 32 on.
int DataCount::PetEarnings(int level) {
    return Saturated(Growth(2, level));
}

// Level 1 and below have a fixed price. Level 2 costs 300 * 3 = 900, level 3 costs 2700.
int DataCount::SilverFirtstPrice(int level) {
    return level <= 1 ? kFirstPetPrice : Saturated(kBasePrice * Growth(kPriceRisePerLevel, level));
}

// The first purchase costs the base price. At level 1 the second costs 15 * 1.18 = 17.7, cut to
// 17.
int DataCount::SilverGoUp(int shopNum, int level) {
    return Saturated(Growth(kPriceRisePerPurchase, shopNum) * static_cast<float>(SilverFirtstPrice(level)));
}

int DataCount::GoldPrice(int level) {
    return Saturated(kGoldPerLevel * level);
}

int DataCount::ShopType(int level) {
    // Widened first, so that extreme grades and levels cannot overflow the subtraction. At grade
    // 10, level 11 gives 1, levels 10 and 9 give 2, 8 and 7 give 3, and 6 gives 4.
    const int64_t below = int64_t{CurrentGrade} - level;
    if (below > 3) return 4;
    if (below >= 2) return 3;
    return below >= 0 ? 2 : 1;
}

int DataCount::GoldUpdate(bool, int) {
    return LocalDB::GetGold();
}

std::string DataCount::SilverUpdate(bool, int, std::string_view unit) {
    std::string digits = std::to_string(ShowSilver);
    const int firstDigit = ShowSilver < 0 ? 1 : 0;
    // Goes from the right, so earlier insertions do not shift later positions: 1234567 becomes
    // 1234,567, then 1,234,567. Starting after a minus sign keeps -123 from becoming -,123.
    for (int at = static_cast<int>(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, ",");
    return digits.append(unit);
}

int DataCount::ADGetPet() {
    AdMgrHelper::ShowAD(ADKind::Reward);
    return 0;
}
