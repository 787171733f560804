#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "engine/Runtime.h"
#include "programs/client/ClientOptions.h"

namespace server {
class Server;
}

/// The whole game: the engine with the scenes and, unless it was given a server's address, a server of its own.
///
/// Driven with its own server, both share one thread and a virtual clock, and run as fast as the machine allows.
/// Otherwise it keeps real time and the server, if any, has a thread.
class Client {
public:
    /// Throws `std::runtime_error` with a line fit to show.
    explicit Client(const ClientOptions& options);
    ~Client();

    /// Lets one sixtieth of a second pass.
    void Step();
    bool HasQuit() const { return runtime_->QuitRequested(); }
    bool RunsInRealTime() const { return !virtualClock_; }

    /// Throws when there is none.
    server::Server& LocalServer() const;
    /// As if it had been killed.
    void StopLocalServer();

private:
    const engine::Clock& Clock() const;
    void StartLocalServer(const ClientOptions& options, const engine::Settings& settings);
    void SleepUntilNextFrame();

    /// Keeps other games off the data folder from the first moment to the last, also when the game fails to start.
    struct FolderLock {
        int file = -1;
        FolderLock() = default;
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();
    };

    FolderLock folderLock_;
    engine::SystemClock realClock_;
    std::optional<engine::ManualClock> virtualClock_;
    double nextFrame_ = 0;
    std::unique_ptr<server::Server> server_;
    std::jthread serverThread_;
    std::optional<engine::Runtime> runtime_;
};
