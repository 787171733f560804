/*
 * Keeps typed values in a map and mirrors them in a JSON file. The constructor loads the file
 * once; after that, changes touch the map and raise `changed_`, and a flush writes the whole map.
 * An empty `file_` turns saving off, whether no folder was given or a bad file could not be moved
 * out of the way.
 */
#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/JsonNumbers.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kFlushInterval = 1;

struct Parsed {
    PreferenceStore::Values values;
    bool dropped = false; ///< Some value was of no kind that a preference can hold.
};

std::optional<Parsed> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is no object either, so both
    // cases end in `nullopt`.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;

    Parsed parsed;
    for (const auto& [key, value] : document.items()) {
        // An integer that `IsInt32` refuses is no float either and is dropped. So is 1e300, which
        // fits a double but not a float.
        if (IsInt32(value)) {
            parsed.values[key] = value.get<int>();
        } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
            parsed.values[key] = value.get<float>();
        } else if (value.is_string()) {
            parsed.values[key] = value.get<std::string>();
        } else {
            parsed.dropped = true;
        }
    }
    return parsed;
}

std::string Print(const PreferenceStore::Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw, and
    // one bad string would keep all the values from being saved.
    return document.dump(1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = folder / "preferences.json";
    Load();
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    // A failed read becomes empty text, which does not parse, so the file is treated like a broken
    // one.
    const std::string text = ReadFile(file_).value_or("");
    if (auto parsed = Parse(text)) {
        values_ = std::move(parsed->values);
        if (!parsed->dropped) return;
        // The file is written again without what was dropped, so it is first kept as it was.
        const bool kept = KeepAside(file_, text);
        Log::Warning("{} held values of no kind that a preference takes; they were dropped{}", file_.string(),
                     kept ? ", and the file kept aside" : "");
        changed_ = true;
    } else if (MoveAside(file_)) {
        Log::Warning("{} could not be read and was moved aside", file_.string());
    } else {
        Log::Error("{} can be neither read nor moved, so preferences will not be saved", file_.string());
        // Without a path `Flush` does nothing, so the unreadable file is not overwritten.
        file_.clear();
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The variant compares the type too, so 1 and 1.0f
    // count as different.
    if (const Value* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void PreferenceStore::Erase(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void PreferenceStore::Flush() {
    if (!changed_ || file_.empty()) return;
    try {
        WriteFile(file_, Print(values_));
        // Reached only when the write did not throw; otherwise `changed_` stays set and a later
        // flush tries again.
        changed_ = failing_ = false;
    } catch (const std::exception& error) {
        // Logs the first of a run of failures; a successful write rearms it.
        if (!std::exchange(failing_, true)) Log::Error("The preferences could not be saved: {}", error.what());
    }
}

void PreferenceStore::FlushIfDue(double now) {
    if (!changed_ || now < nextFlush_) return;
    // Set before the attempt, so a failing disk is also tried just once per interval. After a
    // flush at 5.0, a change at 5.3 waits until 6.0.
    nextFlush_ = now + kFlushInterval;
    Flush();
}

} // namespace engine
