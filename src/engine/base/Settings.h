#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Passwords, keys and other values that belong to an installation rather than to the code. The shipped values are
/// in `assets/config/settings.json`; a `--settings` file, a JSON object of the same form, overrides any of them.
class Settings {
public:
    static Settings Shipped();

    /// Throws `std::runtime_error`, with a line fit to show, when the file is missing or is no flat JSON object.
    void Merge(const std::filesystem::path& file);
    void Set(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

    /// Empty when the key is not set. Numbers and booleans read as their JSON text.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const { return values_.contains(key); }
    /// Every key that is set, in order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
