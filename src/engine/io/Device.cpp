/*
 * Answers questions about the device from the current runtime's options, so whoever fills those
 * decides what the program sees. The remaining functions read the machine itself: its memory,
 * system names and locale, the default data folder and the id kept in it. Opening a link also goes
 * through the options, which may supply their own handler.
 */
#include "engine/io/Device.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/Runtime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Http.h"

namespace engine {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a string cannot be built from null.
    return value ? value : "";
}

std::string SystemLocale() {
    // The POSIX order of precedence; a variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = Environment(name); !value.empty()) return value;
    }
    return "C";
}

} // namespace

DeviceFacts DeviceFacts::OfThisMachine() {
    DeviceFacts facts{.memoryMegabytes = SDL_GetSystemRAM(), .locale = SystemLocale()};
    // If uname fails, the model and operating system keep their defaults.
    if (utsname system{}; uname(&system) == 0) {
        facts.model = fmt::format("Desktop ({})", system.machine);
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    return facts;
}

const std::string& Device::Id() {
    return Runtime::Current().Options().deviceId;
}

const DeviceFacts& Device::Facts() {
    return Runtime::Current().Options().device;
}

const std::filesystem::path& Device::DataFolder() {
    return Runtime::Current().Options().dataFolder;
}

bool Device::OpenLink(std::string_view url) {
    // Checked before either way of opening, so a handler from the options gets web addresses only.
    if (!Http::IsWebAddress(url)) {
        Log::Warning("Refused to open \"{}\": it is no web address", url);
        return false;
    }
    const RuntimeOptions& options = Runtime::Current().Options();
    const std::string address(url);
    // Without a handler, a headless run opens nothing and still reports success.
    if (options.openLink) {
        options.openLink(address);
    } else if (!options.headless && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

std::filesystem::path Device::DefaultDataFolder() {
    std::filesystem::path base = Environment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is ignored.
    if (!base.is_absolute()) base = std::filesystem::path(Environment("HOME")) / ".local/share";
    return base / "quillmoor";
}

bool Device::IsValidId(std::string_view id) {
    // Taken as unsigned so that bytes from 0x80 up fail the upper limit instead of turning
    // negative. Spaces are refused too.
    const auto printable = [](unsigned char byte) { return byte > ' ' && byte < 0x7f; };
    return !id.empty() && id.size() <= kMaxIdBytes && std::ranges::all_of(id, printable);
}

std::string Device::LoadOrCreateId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "device-id";
    const std::optional<std::string> text = ReadFile(file);
    // Trim drops the newline that is written after the id below. Its view is copied before the
    // temporary text behind it is gone.
    std::string id(Trim(text.value_or("")));
    if (IsValidId(id)) return id;
    // The id is all that names the account: one that cannot be read now may be read later, so it is never written over.
    std::error_code error;
    // True for content that is no id and for a file that exists but cannot be read. A missing or
    // blank file skips this and simply gets a new id. The error code keeps exists() from throwing.
    if (!id.empty() || (!text && std::filesystem::exists(file, error))) {
        const bool kept = MoveAside(file);
        Log::Warning(
            "The device id in {} cannot be read or is no id the server takes: up to {} printable characters. "
            "A new one replaces it{}",
            file.string(), kMaxIdBytes, kept ? "; the old file was moved aside" : "");
    }

    // The id is all that a login presents, so it comes from the system's entropy and not from the game's generator.
    std::random_device entropy;
    // Four draws of 32 bits, padded to 8 digits each, always give 32 hexadecimal digits.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    WriteSecretFile(file, id + "\n");
    return id;
}

} // namespace engine
