#include "engine/Runtime.h"

#include "engine/scene/Mailbox.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RoutineRunner.h"

namespace engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

Runtime::Registration::Registration(Runtime& runtime) {
    if (current) throw std::logic_error("The engine is already running");
    current = &runtime;
}

Runtime::Registration::~Registration() {
    current = nullptr;
}

Runtime::Runtime(const Clock& clock, RuntimeOptions options)
    : options_(std::move(options)), generator_(options_.randomSeed) {
    mailbox_ = std::make_shared<Mailbox>();
    frames_ = std::make_unique<FrameClock>(clock);
    timers_ = std::make_unique<Timers>();
    routines_ = std::make_unique<RoutineRunner>();
    world_ = std::make_unique<World>();
}

Runtime::~Runtime() {
    world_->Shutdown();
    routines_->Clear();
}

void Runtime::Step() {
    frames_->BeginFrame();
    Guard("network polling", [this] { poll_.Emit(); });
    mailbox_->Deliver();
    world_->RunStarts();
    while (frames_->NextFixedStep()) {
        world_->RunFixedUpdates();
    }
    world_->RunUpdates();
    routines_->Run();
    timers_->Run();
    world_->RunLateUpdates();
    routines_->RunEndOfFrame();
    world_->RunDestruction();
    world_->RunSceneLoad();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) world_->NotifyPause(paused);
}

} // namespace engine
