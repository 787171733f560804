#pragma once

#include <string>
#include <vector>

/// A player's message to the developers, with some facts about the device.
struct Feedback {
    static Feedback FromThisDevice(std::string contact, std::string content);

    /// Those that wait for a connection, oldest first. They are kept with the player's progress.
    static std::vector<Feedback> Waiting();
    /// Newest first, for as long as the gate can be reached.
    static void SendWaiting();

    /// False when it was kept for later.
    bool SendOrKeep() const;

    std::string contact;
    std::string content;
    int RAM = 0; ///< In megabytes.
    std::string operatingSystem;
    std::string version;
    std::string platform;
    std::string deviceModel;
    int DownloadSources = 0;
};
