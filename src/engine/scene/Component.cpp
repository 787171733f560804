/*
 * Turns changes of a component's state into its lifecycle hooks. Enabling and removal both go
 * through one reconciling step, which compares what should run with what does and calls the hooks
 * that are due, each inside the error boundary. Hooks may change that state again, so flags are
 * set before the hook they belong to.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Reconcile();
}

void Component::Remove() {
    World::Current().AtEndOfFrame({this, &Component::RemoveNow});
}

void Component::RemoveNow() {
    // A second removal, queued or made from a hook, ends here. With the flag set, reconciling
    // counts the component as inactive and disables it.
    if (std::exchange(dying_, true)) return;
    Reconcile();
    RunOnDestroy();
    // Handles expire only after `OnDestroy`, which can still use them.
    Expire();
    World::Current().Bury(object_->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInHierarchy()) return {};
    const RoutineHandle handle = StartTask(this, std::move(routine));
    if (!object_->IsActiveInHierarchy()) handle.Stop(); // Its first step deactivated the object.

    // A stopped routine stays listed while it could be resumed, so that a deactivation ends it again.
    std::erase_if(routines_, [](const RoutineHandle& other) { return other.IsFinished() || other.IsAbandoned(); });
    routines_.push_back(handle);
    return handle;
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : routines_) routine.Stop();
}

Timers& Component::Calls() {
    return Runtime::Current().Calls();
}

void Component::Reconcile() {
    const auto active = [this] { return !dying_ && object_->IsActiveInHierarchy(); };
    if (!active()) StopRoutines();
    if (running_) {
        if (active() && enabled_) return;
        running_ = false;
        RunHook("OnDisable", &Component::OnDisable);
        return;
    }

    World& world = World::Current();
    if (!active() || world.DeferWaking(*this)) return;
    if (!std::exchange(awake_, true)) RunHook("Awake", &Component::Awake);
    // `Awake` may have disabled or deactivated this component, or already got it running through a
    // nested call.
    if (running_ || !active() || !enabled_) return;

    running_ = true;
    world.Enlist(*this);
    RunHook("OnEnable", &Component::OnEnable);
}

void Component::RunHook(const char* name, void (Component::*hook)()) {
    Guard(name, [&] { (this->*hook)(); }, &typeid(*this));
}

void Component::RunOnDestroy() {
    if (std::exchange(awake_, false)) RunHook("OnDestroy", &Component::OnDestroy);
}

} // namespace engine
