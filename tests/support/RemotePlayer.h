#pragma once

#include <nlohmann/json_fwd.hpp>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

/// The texts on and under an object of a driver's `tree` answer, a line each.
std::string TextsOf(const nlohmann::json& node);

/// A `quillmoor-server` process on loopback, on any free port unless `options` name one.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {"--port", "0"});

    const std::string& Url() const { return url_; }
    ChildProcess& Process() { return process_; }

private:
    ChildProcess process_;
    std::string url_;
};

/// A `quillmoor-drive` process with a data folder of its own, in English, playing on a server in real time.
class RemotePlayer {
public:
    RemotePlayer(const std::string& serverUrl, const std::string& deviceId, std::vector<std::string> options = {});

    /// The answer, whether it is ok or not.
    nlohmann::json Try(const std::string& command);
    /// Throws unless the answer is ok.
    nlohmann::json Do(const std::string& command);
    /// Waits until the object is shown and can be clicked, then clicks it.
    void Click(const std::string& name);
    bool Shows(const std::string& name);
    /// The texts on and under a shown object, a line each.
    std::string TextOf(const std::string& name);

    const std::filesystem::path& DataFolder() const { return folder_.Path(); }

private:
    TempFolder folder_;
    ChildProcess process_;
};
