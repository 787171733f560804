#include "app/progress/DataPersist.h"

#include <map>

#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/scene/FirstValues.h"
#include "platform/bridge/Bridge.h"
#include "platform/device/DeviceStandIn.h"

using namespace engine;

namespace {

using Values = std::map<std::string, DataPersist::Value>;

constexpr const char* BASE_PATH = "quillmoor";
constexpr const char* FILE_NAME = "/player.json";
constexpr char kScramble = 0x5A;

std::optional<Values> playerData;
const engine::FirstValues firsts{engine::Lifetime::Runtime, playerData};

void LogFailure(const std::exception& error) {
    Log::Info("DataPersist error : {}", error.what());
}

std::optional<std::filesystem::path> ProgressFile() {
    const auto root = DataPersist::GetPersistPath();
    if (!root) return std::nullopt;
    return fmt::format("{}{}/{}{}", *root, BASE_PATH, Device::kApplicationId, FILE_NAME);
}

Values ReadValues(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    const Json document = Json::parse(DataPersist::Xor(*bytes));
    if (!document.is_object()) throw std::runtime_error(file.string() + " holds no object");

    Values values;
    for (const auto& member : document.items()) {
        if (member.value().is_string()) {
            values[member.key()] = member.value().get<std::string>();
        } else {
            ReadValue(member.value(), values[member.key()].emplace<int>());
        }
    }
    return values;
}

template <class T>
const T* Loaded(const std::string& key) {
    if (!playerData || !playerData->contains(key)) return nullptr;
    const T* value = std::get_if<T>(&playerData->at(key));
    if (!value) throw std::invalid_argument("The progress value " + key + " is of another kind");
    return value;
}

} // namespace

std::optional<std::string> DataPersist::GetPersistPath() {
    try {
        const auto root = Bridge::FindClass(DeviceClass::kEnvironment).Call<std::string>("getExternalStorageDirectory");
        return root.ends_with('/') ? root : root + '/';
    } catch (const std::exception& error) {
        LogFailure(error);
        return std::nullopt;
    }
}

std::string DataPersist::Xor(std::string bytes) {
    for (char& byte : bytes) byte ^= kScramble;
    return bytes;
}

void DataPersist::LoadPlayerJson() {
    const auto file = ProgressFile();
    if (!file) return;
    playerData.emplace();
    try {
        if (std::filesystem::exists(*file)) playerData = ReadValues(*file);
    } catch (const std::exception& error) {
        LogFailure(error);
        // A file that will not move must not be written over either, so the preferences serve alone.
        if (!MoveAside(*file)) playerData.reset();
    }
}

void DataPersist::SavePlayerJson() {
    if (!playerData) return;
    const auto file = ProgressFile();
    if (!file) return;
    try {
        nlohmann::json document = nlohmann::json::object();
        for (const auto& entry : *playerData) {
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        }
        // One text with invalid bytes must not block every later save.
        WriteFile(*file, Xor(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

void DataPersist::Save() {
    SavePlayerJson();
    Preferences::Save();
}

int DataPersist::GetInt(const std::string& key, int fallback) {
    if (const int* value = Loaded<int>(key)) return *value;
    return std::get<int>(SetData(key, Preferences::GetInt(key, fallback)));
}

float DataPersist::GetFloat(const std::string& key, float fallback) {
    if (const auto* text = Loaded<std::string>(key)) {
        if (const auto value = TryParse<float>(*text)) return *value;
    }
    const float value = Preferences::GetFloat(key, fallback);
    SetData(key, fmt::format("{}", value));
    return value;
}

std::string DataPersist::GetString(const std::string& key, const std::string& fallback) {
    if (const auto* value = Loaded<std::string>(key)) return *value;
    return std::get<std::string>(SetData(key, Preferences::GetString(key, fallback)));
}

bool DataPersist::HasKey(const std::string& key) {
    return (playerData && playerData->contains(key)) || Preferences::HasKey(key);
}

void DataPersist::SetInt(const std::string& key, int value) {
    SetData(key, value);
    SavePlayerJson();
    Preferences::SetInt(key, value);
}

void DataPersist::SetFloat(const std::string& key, float value) {
    SetData(key, fmt::format("{}", value));
    SavePlayerJson();
    Preferences::SetFloat(key, value);
}

void DataPersist::SetString(const std::string& key, const std::string& value) {
    SetData(key, value);
    SavePlayerJson();
    Preferences::SetString(key, value);
}

DataPersist::Value DataPersist::SetData(const std::string& key, Value value) {
    if (playerData) (*playerData)[key] = value;
    return value;
}

void DataPersist::DeleteKey(const std::string& key) {
    if (playerData) playerData->erase(key);
}

void DataPersist::DeleteAll() {
    if (playerData) playerData->clear();
}
