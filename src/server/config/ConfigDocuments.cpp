/*
 * Builds the static and remote configuration texts from JSON files and fills in their
 * placeholders. Both read the files anew on each call, so edits show up in the next answer. A
 * Filler walks the parsed document, replaces each placeholder in its string values through
 * ValueOf, and dumps the result. Remote merges its files before filling, so a value that a later
 * file replaces is not looked up.
 */
#include "server/config/ConfigDocuments.h"

#include <array>
#include <ctime>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Checked.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "protocol/FrameSocket.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

Json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    // With exceptions turned off, malformed text yields a discarded value, which is no object
    // either. The one check below thus covers broken JSON as well as arrays and plain values.
    Json object = Json::parse(*text, nullptr, false);
    if (!object.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    return object;
}

/// What stands before the first colon, and what stands after it.
std::pair<std::string_view, std::string_view> SplitAtColon(std::string_view text) {
    // Only the first colon splits, so a time format may hold colons of its own: `date:-1:%H:%M`
    // gives `date` and `-1:%H:%M`, and a second split gives `-1` and `%H:%M`.
    const size_t colon = text.find(':');
    if (colon == text.npos) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

} // namespace

/// Fills in the placeholders of one document.
class ConfigDocuments::Filler {
public:
    Filler(const ConfigDocuments& documents, const Address& address) : documents_(documents), address_(address) {}

    std::string Text(Json document) const {
        Fill(document);
        return document.dump();
    }

private:
    void Fill(Json& value) const {
        if (value.is_string()) {
            std::string& text = value.get_ref<std::string&>();
            // This must be read before the text is filled, as the placeholder is gone afterwards.
            // A value such as `${date:0:%s}` then becomes a JSON number instead of a string.
            const bool isTimestamp = text.rfind("${") == 0 && text.ends_with(":%s}");
            Fill(text);
            if (isTimestamp) value = engine::Parse<int64_t>(text);
        }
        // Only values are visited; the keys of an object keep their text as it is.
        if (!value.is_structured()) return;
        for (Json& child : value) Fill(child);
    }

    void Fill(std::string& text) const {
        for (size_t start = text.find("${"); start != text.npos;) {
            const size_t end = text.find('}', start);
            // An opening without a closing brace ends the work, and the rest of the text stays as
            // written.
            if (end == text.npos) return;
            const std::string value = ValueOf(std::string_view(text).substr(start + 2, end - start - 2));
            text.replace(start, end + 1 - start, value);
            // The search goes on behind the inserted value, so a setting that itself contains `${`
            // is not expanded and cannot cause an endless loop.
            start = text.find("${", start + value.size());
        }
    }

    std::string ValueOf(std::string_view placeholder) const {
        const auto [name, argument] = SplitAtColon(placeholder);
        if (name == "host") return address_.host;
        if (name == "http") return address_.BaseUrl();
        if (name == "realm") return protocol::Endpoint{address_.host, address_.realmPort}.ToString();
        if (name == "voice") return protocol::Endpoint{address_.host, address_.voicePort}.ToString();
        if (name == "setting") return documents_.settings_.Get(argument);

        const auto [offset, format] = SplitAtColon(argument);
        // A missing or malformed number leaves this empty, and the placeholder then ends in the
        // exception below, just like an unknown name.
        const std::optional<int> count = engine::TryParse<int>(offset);
        if (name == "date" && count) return Format(Day(*count), format);
        if (name == "month" && count) return Format(StartOfMonth(*count), format);
        throw std::runtime_error(fmt::format("unknown placeholder ${{{}}}", placeholder));
    }

    // Shifts the current moment by whole days of 86400 seconds and keeps the time of day, in the
    // server's local time zone. Formatted with %s it is therefore not midnight.
    std::tm Day(int daysFromNow) const {
        constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
        const std::time_t time = documents_.clock_.UnixMillis() / 1000 + daysFromNow * kSecondsPerDay;
        std::tm local{};
        localtime_r(&time, &local);
        return local;
    }

    std::tm StartOfMonth(int monthsFromNow) const {
        const std::tm today = Day(0);
        // Starting from day 1 avoids dates such as the 31st of a shorter month. November is 10, so
        // three months on is 13, which mktime turns into February of the next year. The -1 lets it
        // work out daylight saving itself.
        std::tm start{.tm_mday = 1, .tm_mon = today.tm_mon + monthsFromNow, .tm_year = today.tm_year, .tm_isdst = -1};
        std::mktime(&start); // Carries the months into the year.
        return start;
    }

    static std::string Format(const std::tm& time, std::string_view format) {
        // The copy is needed because strftime wants a terminated string, which a view does not
        // promise. Without a format the date comes out as year, month and day.
        const std::string pattern(format.empty() ? "%F" : format);
        std::array<char, 128> text;
        // If the text does not fit the buffer, strftime returns 0 and the result is an empty
        // string.
        return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &time)};
    }

    const ConfigDocuments& documents_;
    const Address& address_;
};

std::string ConfigDocuments::Address::BaseUrl() const {
    // A colon in the host can only mean IPv6, which needs brackets in a URL to keep it apart from
    // the port.
    const bool isIpv6 = host.find(':') != host.npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + host + "]" : host, httpPort);
}

ConfigDocuments::ConfigDocuments(std::filesystem::path folder, engine::Settings settings, const engine::Clock& clock)
    : folder_(std::move(folder)), settings_(std::move(settings)), clock_(clock) {}

std::string ConfigDocuments::Static(const Address& address) const {
    return Filler(*this, address).Text(ReadObject(folder_ / "static.json"));
}

// The set sorts the paths, whereas a directory is listed in no fixed order; Remote relies on this
// for a stable merge. If the folder cannot be opened, the error code keeps that from throwing and
// the set is empty.
static std::set<std::filesystem::path> RemoteFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "remote", missing)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

// Scans the raw text without parsing it, so even a file with broken JSON gives up its names. An
// unreadable file counts as empty, and a name used twice is listed twice.
std::vector<std::string> ConfigDocuments::SettingsNamedIn(const std::filesystem::path& folder) {
    // Must match the `setting` name that ValueOf understands.
    constexpr std::string_view kPlaceholder = "${setting:";
    std::set<std::filesystem::path> files = RemoteFiles(folder);
    files.insert(folder / "static.json");
    std::vector<std::string> names;
    for (const auto& file : files) {
        const std::string text = engine::ReadFile(file).value_or("");
        for (size_t start = text.find(kPlaceholder); start != text.npos; start = text.find(kPlaceholder, start + 1)) {
            const size_t from = start + kPlaceholder.size();
            const size_t end = text.find('}', from);
            if (end != text.npos) names.push_back(text.substr(from, end - from));
        }
    }
    return names;
}

std::string ConfigDocuments::Remote(const Address& address) const {
    const std::set<std::filesystem::path> files = RemoteFiles(folder_);
    Json document = Json::object();
    // Objects under the same key are merged at every depth, and for other values the later path
    // wins. If a.json holds x with p and b.json holds x with q, the result has both. With no files
    // it is an empty object.
    for (const auto& file : files) document.update(ReadObject(file), /*merge_objects=*/true);
    return Filler(*this, address).Text(std::move(document));
}

} // namespace server
