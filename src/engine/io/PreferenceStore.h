#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The values behind `Preferences`, and their JSON file. A file that cannot be read is moved aside, never overwritten;
/// one whose values are partly of the wrong kind is kept aside as well before it is written without them.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With an empty `folder` the values are kept in memory only.
    explicit PreferenceStore(const std::filesystem::path& folder);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore() { Flush(); }

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// A failure is logged, and the changes stay pending.
    void Flush();
    /// Flushes, unless it did so a moment ago.
    void FlushIfDue(double now);

private:
    void Load();

    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    bool failing_ = false;
    double nextFlush_ = 0;
};

} // namespace engine
