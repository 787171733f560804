#include "app/progress/DataPersist.h"

#include <exception>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/base/JsonNumbers.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/FirstValues.h"
#include "platform/bridge/Bridge.h"
#include "platform/device/DeviceStandIn.h"

using namespace engine;

namespace {

using Values = std::map<std::string, DataPersist::Value>;

constexpr const char* BASE_PATH = "quillmoor";
constexpr const char* FILE_NAME = "/player.json";
constexpr char kScramble = 0x5A;
constexpr const char* kRepairedNotice = "存档有损坏，已经修复";

std::optional<Values> playerData;
/// Keys as the file gave them, whose kind no read has confirmed yet: a damaged file may hold any kind.
std::set<std::string, std::less<>> unconfirmed;
std::string loadedText; ///< The file as it was read, to be kept aside if it turns out damaged.
bool keptAside = false;
bool mended = false;
bool failingToSave = false;
bool toldCannotSave = false;
std::vector<std::string> notices;

/// A change of an open batch: the value as the file holds it, and its write to the preferences.
struct Pending {
    DataPersist::Value value;
    std::function<void()> toPreferences;
};
using Changes = std::map<std::string, Pending, std::less<>>;
Changes pending;
/// One for each open batch, innermost last: the changes as they stood when it opened, to go back to if it fails.
struct OpenBatch {
    Changes before;
    int writesBefore;
};
std::vector<OpenBatch> openBatches;
int writes = 0; ///< Of the open batches, counted so that a failed one tells whether it dropped any.

const engine::FirstValues firsts{engine::Lifetime::Runtime,
                                 playerData,
                                 unconfirmed,
                                 loadedText,
                                 keptAside,
                                 mended,
                                 failingToSave,
                                 toldCannotSave,
                                 notices,
                                 pending,
                                 openBatches,
                                 writes};

// Each guarded step of the engine is a batch of its own.
const bool stepsAreBatches =
    (engine::ErrorBoundary::SetStepScope({&DataPersist::BeginBatch, &DataPersist::EndBatch}), true);

void LogFailure(const std::exception& error) {
    Log::Info("DataPersist error : {}", error.what());
}

void Tell(std::string notice) {
    notices.push_back(std::move(notice));
}

std::optional<std::filesystem::path> ProgressFile() {
    const auto root = DataPersist::GetPersistPath();
    if (!root) return std::nullopt;
    return fmt::format("{}{}/{}{}", *root, BASE_PATH, Device::kApplicationId, FILE_NAME);
}

Values ReadValues(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    loadedText = *bytes;
    const Json document = Json::parse(DataPersist::Xor(*bytes));
    if (!document.is_object()) throw std::runtime_error(file.string() + " holds no object");

    Values values;
    for (const auto& member : document.items()) {
        const Json& value = member.value();
        if (value.is_string()) {
            values[member.key()] = value.get<std::string>();
        } else if (engine::IsInt32(value)) {
            values[member.key()] = value.get<int>();
        } else {
            // Of a kind that the store never writes: the other values are worth more than this one.
            Log::Warning("DataPersist error : the progress value {} in {} is {} and was dropped", member.key(),
                         file.string(), value.is_structured() ? value.type_name() : value.dump());
            mended = true;
        }
    }
    return values;
}

void KeepDamageAside(const std::filesystem::path& file) {
    keptAside = true;
    if (!KeepAside(file, loadedText)) Log::Warning("{} could not be kept aside", file.string());
    Tell(kRepairedNotice);
}

/// A value of the wrong kind from the file is dropped, so that the getter falls back to the other store or its
/// default; the file as it was is kept aside once.
void Mend(const std::string& key, const std::filesystem::path& file) {
    Log::Warning("The progress value {} in {} is of another kind and was replaced", key, file.string());
    playerData->erase(key);
    mended = true;
    if (!keptAside) KeepDamageAside(file);
}

template <class T>
const T* Loaded(const std::string& key) {
    if (!playerData || !playerData->contains(key)) return nullptr;
    const T* value = std::get_if<T>(&playerData->at(key));
    const bool fromTheFile = unconfirmed.erase(key) > 0;
    if (value) return value;
    if (!fromTheFile) throw std::invalid_argument("The progress value " + key + " is of another kind");
    Mend(key, ProgressFile().value());
    return nullptr;
}

/// A value that an open batch has changed.
template <class T>
const T* Changed(const std::string& key) {
    const auto change = pending.find(key);
    if (change == pending.end()) return nullptr;
    if (const T* value = std::get_if<T>(&change->second.value)) return value;
    throw std::invalid_argument("The progress value " + key + " is of another kind");
}

void Write(const std::string& key, DataPersist::Value value, std::function<void()> toPreferences) {
    if (!openBatches.empty()) {
        ++writes;
        pending.insert_or_assign(key, Pending{std::move(value), std::move(toPreferences)});
        return;
    }
    DataPersist::SetData(key, std::move(value));
    DataPersist::SavePlayerJson();
    toPreferences();
}

/// A mended value reaches the file at once, so that the damage is kept aside only once.
template <class T>
const T& Settled(const DataPersist::Value& value) {
    if (std::exchange(mended, false)) DataPersist::SavePlayerJson();
    return std::get<T>(value);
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
    keptAside = mended = failingToSave = toldCannotSave = false;
    try {
        if (std::filesystem::exists(*file)) playerData = ReadValues(*file);
        unconfirmed.clear();
        for (const auto& entry : *playerData) unconfirmed.insert(entry.first);
    } catch (const std::exception& error) {
        LogFailure(error);
        // A file that will not move must not be written over either, so the preferences serve alone.
        if (!MoveAside(*file)) playerData.reset();
        // The preferences hold what was set on this device; after a new install they may hold nothing.
        return Tell(kRepairedNotice);
    }
    if (!std::exchange(mended, false)) return;
    KeepDamageAside(*file);
    SavePlayerJson();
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
        failingToSave = false;
    } catch (const std::exception& error) {
        // The last good file stays, and every later change and the quit try again.
        if (std::exchange(failingToSave, true)) return;
        Log::Warning("Progress could not be saved, and will be tried again: {}", error.what());
        if (!std::exchange(toldCannotSave, true)) Tell("进度无法保存，请清理设备空间，游戏会继续重试");
    }
}

std::optional<std::string> DataPersist::TakeNotice() {
    if (notices.empty()) return std::nullopt;
    std::string notice = std::move(notices.front());
    notices.erase(notices.begin());
    return notice;
}

void DataPersist::Save() {
    SavePlayerJson();
    Preferences::Save();
}

void DataPersist::SaveIfBehind() {
    if (failingToSave) SavePlayerJson();
}

void DataPersist::BeginBatch() {
    openBatches.push_back({pending, writes});
}

void DataPersist::EndBatch(bool failed) {
    // A runtime that ended inside the batch has dropped it already.
    if (openBatches.empty()) return;
    OpenBatch closed = std::move(openBatches.back());
    openBatches.pop_back();
    if (failed) {
        if (writes != closed.writesBefore)
            Log::Warning("The progress changed by a step that failed was dropped with it");
        pending = std::move(closed.before);
    }
    if (!openBatches.empty()) return;
    writes = 0;
    if (pending.empty()) return;
    for (auto& [key, change] : pending) SetData(key, std::move(change.value));
    SavePlayerJson();
    for (auto& [key, change] : std::exchange(pending, {})) change.toPreferences();
}

DataPersist::Batch::Batch() : exceptions_(std::uncaught_exceptions()) {
    BeginBatch();
}

DataPersist::Batch::~Batch() {
    EndBatch(std::uncaught_exceptions() > exceptions_);
}

int DataPersist::GetInt(const std::string& key, int fallback) {
    if (const int* value = Changed<int>(key)) return *value;
    if (const int* value = Loaded<int>(key)) return *value;
    return Settled<int>(SetData(key, Preferences::GetInt(key, fallback)));
}

float DataPersist::GetFloat(const std::string& key, float fallback) {
    if (const auto* text = Changed<std::string>(key)) {
        if (const auto value = TryParse<float>(*text)) return *value;
    }
    if (const auto* text = Loaded<std::string>(key)) {
        if (const auto value = TryParse<float>(*text)) return *value;
    }
    const float value = Preferences::GetFloat(key, fallback);
    Settled<std::string>(SetData(key, fmt::format("{}", value)));
    return value;
}

std::string DataPersist::GetString(const std::string& key, const std::string& fallback) {
    if (const auto* value = Changed<std::string>(key)) return *value;
    if (const auto* value = Loaded<std::string>(key)) return *value;
    return Settled<std::string>(SetData(key, Preferences::GetString(key, fallback)));
}

bool DataPersist::HasKey(const std::string& key) {
    return pending.contains(key) || (playerData && playerData->contains(key)) || Preferences::HasKey(key);
}

void DataPersist::SetInt(const std::string& key, int value) {
    Write(key, value, [key, value] { Preferences::SetInt(key, value); });
}

void DataPersist::SetFloat(const std::string& key, float value) {
    Write(key, fmt::format("{}", value), [key, value] { Preferences::SetFloat(key, value); });
}

void DataPersist::SetString(const std::string& key, const std::string& value) {
    Write(key, value, [key, value] { Preferences::SetString(key, value); });
}

DataPersist::Value DataPersist::SetData(const std::string& key, Value value) {
    unconfirmed.erase(key);
    if (playerData) (*playerData)[key] = value;
    return value;
}

void DataPersist::DeleteKey(const std::string& key) {
    pending.erase(key);
    unconfirmed.erase(key);
    if (playerData) playerData->erase(key);
}

void DataPersist::DeleteAll() {
    pending.clear();
    unconfirmed.clear();
    if (playerData) playerData->clear();
}
