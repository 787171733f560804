#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Math.h"

/// The command line of `quillmoor` and `quillmoor-drive`.
struct ClientOptions {
    /// The configuration server's base address; empty for a server inside the process.
    std::string server;
    std::filesystem::path dataFolder;
    /// Empty for this installation's own.
    std::string deviceId;
    engine::Vec2 screenSize{1280, 720};
    std::filesystem::path settingsFile;
    /// Settings given by options of their own, which hold over the file.
    std::map<std::string, std::string> settings;

    /// No window; with the server inside, also a virtual clock.
    bool driven = false;
    /// Where the virtual clock starts, in Unix milliseconds; none for the present.
    std::optional<int64_t> startTime;
    std::string firstScene;
    /// What a driven game has in place of devices for voice.
    std::filesystem::path microphoneFile, speakerFile;

    // For the server inside a driven game.
    std::optional<int> seed;
    std::string map;
    std::string deal;
    bool idleBots = false;
};

/// Reads the command line and runs `program` with it. Answers `--help`, and turns a bad option or an exception into
/// one line on standard error and a non-zero exit code.
int RunWithOptions(int argc, char** argv, bool driven, const std::function<void(const ClientOptions&)>& program);
