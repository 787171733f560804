#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The record of two small JSON files in the data folder: the idle pets' state and the time of the first run.
struct SaveData {
    struct PetData {
        int Index = 0;
        int IndexShop = 0;
        std::string Name;
        int Level = 0;
        int Earnings = 0;
        int Unit = 0;

        bool operator==(const PetData&) const = default;
    };

    // The file numbers.
    static constexpr int kSynthesizeFile = 0;
    static constexpr int kAccountFile = 1;

    static constexpr std::string_view jsonDataPath = "SynthesizeData";
    static constexpr std::string_view jsonAccountDataPath = "AccountData";

    /// Failures are logged and answered with false.
    static bool WriteToFile(std::string_view contents, int file);
    /// False for a missing file, and for one that holds no record, which is moved aside.
    static bool LoadFromFile(std::string& result, int file);

    std::string ToJson() const;
    /// Members that the text lacks leave their fields alone. Throws, changing nothing, when the text is no record.
    void LoadFromJson(std::string_view text);

    std::optional<std::string> Account; ///< The first run, in Unix seconds.
    std::map<std::string, int> SilverCoinCount;
    std::map<int, PetData> PetDatas;
    std::vector<PetData> ShopPetDatas;
};
