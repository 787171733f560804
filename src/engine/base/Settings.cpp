/*
 * Collects the entries of flat JSON files in one sorted map of texts. A file merged later replaces
 * the keys it shares with earlier ones and leaves the rest alone.
 */
#include "engine/base/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"

namespace engine {

Settings Settings::Shipped() {
    Settings settings;
    settings.Merge(AssetRoot() / "config/settings.json");
    return settings;
}

void Settings::Merge(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", file.string()));

    // The parser's own message would quote the file, which holds secrets.
    const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, which is no object either, so bad syntax ends here
    // too.
    if (!document.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));

    for (const auto& item : document.items()) {
        const auto& value = item.value();
        if (value.is_structured() || value.is_null()) {
            throw std::runtime_error(
                fmt::format("The setting \"{}\" must be a text, a number or a boolean", item.key()));
        }
        // dump() would keep the quotes around a string, so only numbers and booleans go through
        // it: 8080 becomes "8080" and true becomes "true".
        Set(item.key(), value.is_string() ? value.get<std::string>() : value.dump());
    }
}

std::string Settings::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::vector<std::string> Settings::Names() const {
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& entry : values_) names.push_back(entry.first);
    return names;
}

} // namespace engine
