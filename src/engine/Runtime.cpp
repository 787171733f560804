/*
 * Builds the engine's systems, publishes them through one global pointer and drives them a frame
 * at a time. `Step` fixes the order in which input, game code, physics, drawing and sound see each
 * other's changes, so moving a line there changes what a frame shows or plays.
 */
#include "engine/Runtime.h"

#include "engine/audio/Mixer.h"
#include "engine/input/InputQueue.h"
#include "engine/io/Downloads.h"
#include "engine/io/PreferenceStore.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

// Throws before `current` is touched. A constructor that throws gets no destructor call, so a
// failed second runtime leaves the first one registered.
Runtime::Registration::Registration(Runtime& runtime) {
    if (current) throw std::logic_error("The engine is already running");
    current = &runtime;
}

Runtime::Registration::~Registration() {
    current = nullptr;
}

// Reads `options_` and not the parameter, which has been moved from. `generator_` depends on
// `options_` being declared before it.
Runtime::Runtime(const Clock& clock, RuntimeOptions options)
    : options_(std::move(options)), generator_(options_.randomSeed) {
    mailbox_ = std::make_shared<Mailbox>();
    frames_ = std::make_unique<FrameClock>(clock);
    renderer_ = std::make_unique<Renderer>();
    preferences_ = std::make_unique<PreferenceStore>(options_.dataFolder);
    downloads_ = std::make_unique<Downloads>();
    timers_ = std::make_unique<Timers>();
    tweens_ = std::make_unique<TweenRunner>();
    physics_ = std::make_unique<Simulation>();
    mixer_ = std::make_unique<Mixer>(!options_.headless);
    routines_ = std::make_unique<RoutineRunner>();
    inputs_ = std::make_unique<InputQueue>();
    ui_ = std::make_unique<UiSystem>();
    world_ = std::make_unique<World>();
}

// The world shuts down while the other systems still exist; the members are destroyed after this
// body.
Runtime::~Runtime() {
    world_->Shutdown();
    routines_->Clear();
}

void Runtime::Step() {
    frames_->BeginFrame();
    mixer_->Advance(frames_->realDelta);
    Guard("network polling", [this] { poll_.Emit(); });
    downloads_->Deliver();
    mailbox_->Deliver();
    ui_->RouteInput();
    world_->RunStarts();
    // Runs no, one or several fixed steps, depending on the time saved up. What remains becomes a
    // fraction for `Interpolate`: a quarter of a step left over gives 0.25.
    while (frames_->NextFixedStep()) {
        world_->RunFixedUpdates();
        physics_->Step();
    }
    physics_->Interpolate(static_cast<float>(frames_->fixedBacklog / Time::kFixedStep));
    world_->RunUpdates();
    routines_->Run();
    timers_->Run();
    tweens_->Run();
    world_->RunLateUpdates();
    ui_->Arrange();
    renderer_->Present();
    routines_->RunEndOfFrame();
    world_->RunDestruction();
    // A newly loaded scene missed the arranging above, so its widgets are arranged here.
    if (world_->RunSceneLoad()) ui_->Arrange();
    // Comes after game code, so a sound started in this frame is also put out in it.
    mixer_->Output();
    preferences_->FlushIfDue(frames_->realNow);
}

void Runtime::SetPaused(bool paused) {
    // `std::exchange` returns the old value, so setting the same state twice notifies once.
    if (std::exchange(paused_, paused) != paused) world_->NotifyPause(paused);
}

} // namespace engine
