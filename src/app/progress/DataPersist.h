#pragma once

#include <optional>
#include <string>
#include <variant>

/// The progress store: named values, written through to a scrambled file and mirrored in the engine's preferences.
/// Until `LoadPlayerJson` has run only the preferences are used; from then on the file's values shadow them.
class DataPersist {
public:
    /// A float is held as its decimal text.
    using Value = std::variant<int, std::string>;

    /// The changes made while one lives are read back at once but reach the file together, in one write as the
    /// outermost ends, and the preferences after it; so a step that changes several values is saved whole or not at
    /// all. One that ends by an exception drops its own changes, and those of the batches inside it. Every guarded
    /// step of the engine (a component's hook, a click, a timer, a message) runs in one.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        int exceptions_;
    };
    /// The same, for a scope that knows whether it failed.
    static void BeginBatch();
    static void EndBatch(bool failed);

    /// An unreadable file is moved aside, and the store starts again from the preferences. A value of a kind that the
    /// store never writes is dropped alone, the file as it was kept aside. The player is told of either.
    static void LoadPlayerJson();
    static void SavePlayerJson();
    /// Saves the file and flushes the preferences.
    static void Save();
    /// Writes the file again when its last write failed, as the game quits: the next start reads the file before the
    /// preferences, which hold the newer values then.
    static void SaveIfBehind();

    // A getter that falls back remembers what it answered. Reading a key as another kind than this run gave it throws;
    // a value of another kind in the file is damage, which is mended from the preferences or the fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // These change the loaded values only; the file follows at the next save. The last two drop a batch's changes too.
    static Value SetData(const std::string& key, Value value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// The device's shared storage, ending in "/"; none when it cannot be reached.
    static std::optional<std::string> GetPersistPath();
    /// The next line that the player should read about the store (a repair, a disk that is full), once each.
    static std::optional<std::string> TakeNotice();
    /// Scrambles or unscrambles.
    static std::string Xor(std::string bytes);
};
