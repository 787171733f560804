#include "programs/client/Client.h"

#include <random>

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/input/WindowEvents.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "engine/render/Window.h"
#include "net/session/GlobalDefine.h"
#include "scenes/GameScenes.h"
#include "server/Server.h"

using namespace engine;

namespace {

// Some of the game counts frames, so there are never more than these.
constexpr double kFrameSeconds = 1.0 / 60;
/// In bytes: an atlas page, a sound, a map's file.
constexpr int kOwnPagesFrom = 256 << 10;

Settings ReadSettings(const ClientOptions& options) {
    Settings settings = Settings::Shipped();
    if (!options.settingsFile.empty()) settings.Merge(options.settingsFile);
    for (const auto& [key, value] : options.settings) settings.Set(key, value);
    return settings;
}

/// Two games on one folder would each write their own copy of the progress over the other's, so that the gold of one
/// game's matches went when the other saved. The lock goes with the process, however it ends.
int LockDataFolder(const std::filesystem::path& folder) {
    const int file = ::open((folder / "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return -1; // A folder that takes no file fails with a clearer reason at its first save.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    ::close(file);
    throw std::runtime_error(
        fmt::format("Another Quillmoor is using the data folder {}; give this one a folder of its own with --data-dir",
                    folder.string()));
}

/// Answers the folder's lock.
int PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    const int lock = LockDataFolder(folder);
    Log::OpenFile(folder / "quillmoor.log");
    return lock;
}

} // namespace

Client::Client(const ClientOptions& options) {
    // Pictures come and go with the scenes. Given pages of their own, their memory goes back to the system with them,
    // where the heap would keep it, in pieces.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    Settings settings = ReadSettings(options);
    folderLock_.file = PrepareDataFolder(options.dataFolder);
    if (!options.driven) Window::Open("Quillmoor", options.screenSize);

    if (options.driven && options.server.empty())
        virtualClock_.emplace(options.startTime.value_or(realClock_.UnixMillis()));
    if (options.server.empty()) StartLocalServer(options, settings);
    settings.Set(GlobalDefine::kServerSetting, server_ ? server_->BaseUrl() : options.server);

    runtime_.emplace(Clock(),
                     RuntimeOptions{.dataFolder = options.dataFolder,
                                    .deviceId = options.deviceId.empty() ? Device::LoadOrCreateId(options.dataFolder)
                                                                         : options.deviceId,
                                    .settings = std::move(settings),
                                    .screenSize = options.screenSize,
                                    .randomSeed = options.seed.value_or(std::random_device{}()),
                                    .headless = options.driven,
                                    .device = DeviceFacts::OfThisMachine()});
    StartGame(options.firstScene);
    Step();
}

Client::~Client() {
    runtime_.reset();
    StopLocalServer();
}

Client::FolderLock::~FolderLock() {
    if (file >= 0) ::close(file);
}

void Client::Step() {
    if (virtualClock_) {
        Http::WaitUntilIdle();
        virtualClock_->Advance(kFrameSeconds);
        if (server_) server_->Poll();
    } else {
        SleepUntilNextFrame();
    }
    if (Window::IsOpen()) PumpWindowEvents(*runtime_);
    runtime_->Step();
}

server::Server& Client::LocalServer() const {
    if (!server_) throw std::logic_error("This game has no server of its own");
    return *server_;
}

void Client::StopLocalServer() {
    serverThread_ = {};
    server_.reset();
}

const Clock& Client::Clock() const {
    if (virtualClock_) return *virtualClock_;
    return realClock_;
}

void Client::StartLocalServer(const ClientOptions& options, const Settings& settings) {
    server::ServerOptions serving{
        .dataFolder = options.dataFolder / "server", .settings = settings, .seed = options.seed};
    if (!options.map.empty()) serving.map = options.map == "planet" ? E_MapType::Planet : E_MapType::Spaceship;
    serving.deal = server::ParseRoles(options.deal);
    serving.idleBots = options.idleBots;
    server_ = std::make_unique<server::Server>(std::move(serving), Clock());
    if (virtualClock_) return;

    serverThread_ = std::jthread([&server = *server_](std::stop_token stop) {
        const std::stop_callback onStop(stop, [&] { server.Stop(); });
        server.Run();
    });
}

void Client::SleepUntilNextFrame() {
    const double now = realClock_.Seconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
    nextFrame_ = std::max(nextFrame_, now) + kFrameSeconds;
}
