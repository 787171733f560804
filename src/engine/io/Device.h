#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What the game may know about the machine. The defaults describe a made-up one, for tests.
struct DeviceFacts {
    static DeviceFacts OfThisMachine();

    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string platform = "Linux";
    int memoryMegabytes = 4096;
    /// As the system gives it, such as "zh_CN.UTF-8".
    std::string locale = "en_US.UTF-8";
};

/// The device that the running game was given.
namespace Device {

inline constexpr std::string_view kApplicationId = "org.quillmoor.client";

const std::string& Id();
const DeviceFacts& Facts();
/// Where the game keeps its files.
const std::filesystem::path& DataFolder();

/// Shows a web page in the system's browser. Anything but a plain http or https address is refused and logged.
bool OpenLink(std::string_view url);

// For a program that fills in `RuntimeOptions`.

/// Under `XDG_DATA_HOME`.
std::filesystem::path DefaultDataFolder();
/// The longest id that the server takes.
inline constexpr size_t kMaxIdBytes = 256;
/// Printable ASCII, as a drawn id is, and no longer than `kMaxIdBytes`.
bool IsValidId(std::string_view id);
/// The id kept in `dataFolder`; the first call draws it. A kept id that is no valid id is moved aside, said so in the
/// log, and replaced as a missing one would be. Throws when it cannot be kept.
std::string LoadOrCreateId(const std::filesystem::path& dataFolder);

} // namespace Device
} // namespace engine
