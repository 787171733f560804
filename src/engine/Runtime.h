#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/base/RandomGenerator.h"
#include "engine/base/Settings.h"
#include "engine/io/Device.h"
#include "engine/scene/Signal.h"

namespace engine {

class Downloads;
class InputQueue;
class Mailbox;
class Mixer;
class PreferenceStore;
class Renderer;
class RoutineRunner;
class Simulation;
class Timers;
class TweenRunner;
class UiSystem;
class World;
struct FrameClock;

/// What the outside world injects.
struct RuntimeOptions {
    std::filesystem::path dataFolder;
    std::string deviceId;
    Settings settings;
    Vec2 screenSize{1280, 720};
    int64_t randomSeed = 0;
    /// No window and no sound device.
    bool headless = true;
    DeviceFacts device;
    /// Stands in for the system's browser.
    std::function<void(const std::string& url)> openLink;
};

/// The engine: it owns the systems and steps them. One exists at a time, on the main thread.
/// The game reaches it through `Application`, `Time`, `Scenes` and their like, not through this header.
class Runtime {
public:
    static Runtime& Current();
    static bool Exists();

    Runtime(const Clock& clock, RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame, as long as the clock has advanced since the last.
    void Step();

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void SetPaused(bool paused);
    Vec2 ScreenSize() const { return options_.screenSize; }
    void SetScreenSize(Vec2 size) { options_.screenSize = size; }

    const RuntimeOptions& Options() const { return options_; }
    RandomGenerator& Generator() { return generator_; }
    Signal<>& OnPoll() { return poll_; }
    const std::shared_ptr<Mailbox>& MainMailbox() const { return mailbox_; }

    FrameClock& Frames() const { return *frames_; }
    Timers& Calls() const { return *timers_; }
    RoutineRunner& Routines() const { return *routines_; }
    TweenRunner& Tweens() const { return *tweens_; }
    Simulation& Bodies() const { return *physics_; }
    Mixer& Sounds() const { return *mixer_; }
    PreferenceStore& Stored() const { return *preferences_; }
    Downloads& Downloading() const { return *downloads_; }
    Renderer& Drawing() const { return *renderer_; }
    InputQueue& Inputs() const { return *inputs_; }
    UiSystem& Ui() const { return *ui_; }
    World& Objects() const { return *world_; }

private:
    /// Makes this the current runtime before any system is made, and until the last is gone.
    struct Registration {
        explicit Registration(Runtime& runtime);
        ~Registration();
    };

    Registration registration_{*this};
    RuntimeOptions options_;
    RandomGenerator generator_;
    Signal<> poll_;
    bool quitRequested_ = false;
    bool paused_ = false;

    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<FrameClock> frames_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Downloads> downloads_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<Simulation> physics_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<InputQueue> inputs_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<World> world_;
};

} // namespace engine
