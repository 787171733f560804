/*
 * Turns the idle pets' record into JSON text and back, and moves such text to and from two
 * numbered files. The halves are separate: the file functions are static and deal in raw text,
 * while `ToJson` and `LoadFromJson` work on one record in memory. A caller therefore saves by
 * passing the result of `ToJson` to `WriteToFile`, and loads by passing the text from
 * `LoadFromFile` to `LoadFromJson`.
 */
#include "app/progress/SaveData.h"

#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"

using namespace engine;

namespace {

// An unknown number gives an empty path. `WriteToFile` tests for it and fails; `LoadFromFile`
// finds that no such file exists.
std::filesystem::path PathOf(int file) {
    const auto& folder = Device::DataFolder();
    if (file == SaveData::kSynthesizeFile) return folder / SaveData::jsonDataPath;
    if (file == SaveData::kAccountFile) return folder / SaveData::jsonAccountDataPath;
    return {};
}

Json WritePet(const SaveData::PetData& pet) {
    return {{"Index", pet.Index}, {"IndexShop", pet.IndexShop}, {"Name", pet.Name},
            {"Level", pet.Level}, {"Earnings", pet.Earnings},   {"Unit", pet.Unit}};
}

SaveData::PetData ReadPet(const Json& object) {
    using Pet = SaveData::PetData;
    static const JsonFields<Pet> kFields = {JSON_FIELD(Pet, Index), JSON_FIELD(Pet, IndexShop), JSON_FIELD(Pet, Name),
                                            JSON_FIELD(Pet, Level), JSON_FIELD(Pet, Earnings),  JSON_FIELD(Pet, Unit)};
    Pet pet;
    ReadFields(object, kFields, pet);
    return pet;
}

} // namespace

std::string SaveData::ToJson() const {
    Json document = {{"Account", Account.value_or("")},
                     {"ShopPetDatas", Json::array()},
                     {"SilverCoinCount", SilverCoinCount},
                     {"PetDatas", Json::object()}};
    for (const PetData& pet : ShopPetDatas) document["ShopPetDatas"].push_back(WritePet(pet));
    // JSON member names are text, so pet number 7 is written under "7" and `LoadFromJson` parses
    // it back to 7.
    for (const auto& [number, pet] : PetDatas) document["PetDatas"][std::to_string(number)] = WritePet(pet);
    return document.dump();
}

void SaveData::LoadFromJson(std::string_view text) {
    const Json document = Json::parse(text);
    if (!document.is_object()) throw std::invalid_argument("A save file holds one JSON object");

    // All reading goes into a copy that replaces the record in the last step, so an exception
    // halfway leaves the record as it was.
    SaveData loaded = *this;
    if (document.contains("Account")) ReadValue(document["Account"], loaded.Account.emplace());
    if (document.contains("SilverCoinCount")) {
        const Json& counts = document["SilverCoinCount"];
        // An array would also yield items, with its positions as names, so the type is checked
        // before the loop.
        if (!counts.is_object()) throw std::invalid_argument("SilverCoinCount holds no object");
        // A member that is present replaces the old entries instead of merging with them.
        loaded.SilverCoinCount.clear();
        for (const auto& count : counts.items()) ReadValue(count.value(), loaded.SilverCoinCount[count.key()]);
    }
    if (document.contains("ShopPetDatas")) {
        loaded.ShopPetDatas.clear();
        for (const Json& pet : document["ShopPetDatas"]) loaded.ShopPetDatas.push_back(ReadPet(pet));
    }
    if (document.contains("PetDatas")) {
        loaded.PetDatas.clear();
        for (const auto& pet : document["PetDatas"].items()) {
            loaded.PetDatas[Parse<int>(pet.key())] = ReadPet(pet.value());
        }
    }
    *this = std::move(loaded);
}

bool SaveData::WriteToFile(std::string_view contents, int file) {
    const auto path = PathOf(file);
    Log::Error("{}", contents);
    try {
        // Thrown inside the `try`, so a bad file number is logged and answered with false like a
        // failed write.
        if (path.empty()) throw std::invalid_argument(fmt::format("there is no save file {}", file));
        WriteFile(path, contents);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to write to {} with exception {}", path.string(), error.what());
        return false;
    }
}

bool SaveData::LoadFromFile(std::string& result, int file) {
    const auto path = PathOf(file);
    result.clear();
    try {
        // A missing file is an ordinary case: it is neither logged nor moved aside.
        if (!std::filesystem::exists(path)) return false;
        const auto text = ReadFile(path);
        if (!text) throw std::runtime_error("the file cannot be opened");
        // The throwaway record only proves that the text can be loaded. The caller gets the raw
        // text, and `result` stays empty when this throws.
        SaveData().LoadFromJson(*text);
        result = *text;
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to read from{} with exption {}", path.string(), error.what());
        MoveAside(path);
        return false;
    }
}
