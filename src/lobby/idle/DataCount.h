#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/progress/SaveData.h"
#include "core/Prelude.h"
#include "engine/scene/FirstValues.h"

/// The prices, earnings and save file of the idle pets, which are paid in silver. No scene has a screen for them.
class DataCount : public Component {
public:
    static constexpr int Num = 6;
    /// The largest amount that is shown before the next of the `Units`.
    static constexpr int UnitMaxSum = 999;
    static constexpr std::array<std::string_view, 14> Units{"",   "k",  "m",  "b",  "t",  "aa", "ab",
                                                            "ac", "ad", "ae", "af", "ag", "ah", "ai"};
    static inline int CurrentGrade = 0;
    static inline int MaxGrade = 0;
    static inline int ShowSilver = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, CurrentGrade, MaxGrade, ShowSilver};

    std::map<int, SaveData::PetData> CurrentPetDatas;
    std::map<std::string, int> CurrentSilverCount;
    std::vector<SaveData::PetData> CurrentShopPetDatas;

    /// Without a file, `data` stays as it is.
    static void LoadJsonData(DataCount& data);
    static void SaveJsonData(const DataCount& data);
    void LoadFromSaveData(const SaveData& saved);
    void PopulateSaveData(SaveData& saved) const;
    const std::map<int, SaveData::PetData>& GetPetData() const { return CurrentPetDatas; }
    void PetDataUpdate(int /*id*/, const std::string& /*p_Name*/, int /*p_Level*/) const { SaveJsonData(*this); }

    // Amounts stop at the largest int.
    /// Silver a second.
    static int PetEarnings(int level);
    static int SilverFirtstPrice(int level);
    /// The price of the `shopNum`-th purchase.
    static int SilverGoUp(int shopNum, int level);
    static int GoldPrice(int level);
    /// How a pet of that level is offered at the current grade: from 1, above it, to 4, far below.
    static int ShopType(int level);

    static std::string EarnigsSpeed() { return "unit秒"; }
    static int GoldUpdate(bool isBuy, int g_Count);
    /// `ShowSilver` with its thousands set apart, then `unit`.
    static std::string SilverUpdate(bool isBuy, int SFB_GetCount, std::string_view unit);
    static int ADGetPet();

    // Merging and converting have no rules, and so no results.
    static int PetSynthetic(const SaveData::PetData&, const SaveData::PetData&) { return -1; }
    static int SilverInputConversion(int /*Count*/, std::string_view /*unit*/) { return 0; }
    static int SilverOutConversion(int /*Count*/, std::string_view /*unit*/) { return 0; }

private:
    void Start() override { LoadJsonData(*this); }
};
