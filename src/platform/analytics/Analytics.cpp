/*
 * Records analytics events on the device, as one JSON object per line of a local file. Each public
 * call that reports something goes through `Record`, which adds time and kind, echoes to the log
 * if that is switched on, and leaves rotation and writing to `Append`.
 */
#include "platform/analytics/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/scene/FirstValues.h"
#include "engine/time/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Fields = nlohmann::ordered_json;

bool logEnabled = false;
bool logEncrypted = false;
const engine::FirstValues firsts{engine::Lifetime::Runtime, logEnabled, logEncrypted};

void Append(const std::string& line) {
    const fs::path file = Analytics::File();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // A file that does not exist yet sets `error` and skips the rotation. The size is checked
    // before writing, so a file may pass the limit by its last line.
    if (const auto size = fs::file_size(file, error); !error && size >= Analytics::kMaxFileBytes) {
        // `events.jsonl` becomes `events.1.jsonl` and replaces an older one, so at most two files
        // remain.
        fs::rename(file, fs::path(file).replace_extension(".1.jsonl"), error);
        // Drops the line rather than let the file grow on past its limit.
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line << '\n';
}

void Record(std::string_view kind, const Fields& fields = Fields::object()) {
    Fields record{{"time", Time::UnixMillis()}, {"kind", kind}};
    record.update(fields);
    // One line without indentation, as the file needs; bytes that are not valid UTF-8 are
    // replaced, where the default would throw.
    const std::string line = record.dump(-1, ' ', false, Fields::error_handler_t::replace);
    // `logEncrypted` shortens the log to the kind; the file gets the whole line either way.
    if (logEnabled) Log::Info("[Analytics] {}", logEncrypted ? kind : line);
    Append(line);
}

} // namespace

fs::path Analytics::File() {
    return Device::DataFolder() / "analytics/events.jsonl";
}

void Analytics::Start(std::string_view /*appKey*/, std::string_view channel) {
    Record("start", {{"channel", channel}});
}

void Analytics::SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

void Analytics::SetLogEncrypted(bool encrypted) {
    logEncrypted = encrypted;
}

void Analytics::Event(std::string_view id, std::string_view label) {
    Fields fields{{"id", id}};
    // An event without a label has no such key, rather than an empty one.
    if (!label.empty()) fields["label"] = label;
    Record("event", fields);
}

void Analytics::SetUserLevel(int level) {
    Record("userLevel", {{"level", level}});
}

void Analytics::UseItem(std::string_view item, int count, double price) {
    Record("useItem", {{"item", item}, {"count", count}, {"price", price}});
}

void Analytics::StartLevel(std::string_view level) {
    Record("startLevel", {{"level", level}});
}

void Analytics::FinishLevel(std::string_view level) {
    Record("finishLevel", {{"level", level}});
}

void Analytics::FailLevel(std::string_view level) {
    Record("failLevel", {{"level", level}});
}

void Analytics::ProfileSignIn(std::string_view user, std::string_view provider) {
    Record("signIn", {{"user", user}, {"provider", provider}});
}

void Analytics::ProfileSignOff() {
    Record("signOff");
}

void Analytics::Pause() {
    Record("pause");
}

void Analytics::Resume() {
    Record("resume");
}

void Analytics::EndProcess() {
    Record("end");
}
