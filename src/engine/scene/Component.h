#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"

namespace engine {

/// Behaviour on a scene object, which owns it. Constructors and destructors do nothing: the hooks do.
class Component : public Trackable {
public:
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return running_; }

    /// Takes this component off its object at the end of the frame.
    void Remove();
    void RemoveNow();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // `operation` is a member of this component or a lambda. These calls go on while the object is inactive.
    template <class F>
    TimerHandle After(float seconds, F operation) {
        return CallAfter(seconds, Own(std::move(operation)));
    }
    template <class F>
    TimerHandle Every(float delay, float period, F operation) {
        return CallEvery(delay, period, Own(std::move(operation)));
    }
    template <class T>
    void CancelCall(void (T::*operation)()) {
        Calls().Cancel(Own(operation));
    }
    template <class T>
    bool IsCallPending(void (T::*operation)()) {
        return Calls().IsPending(Own(operation));
    }
    void CancelCalls() { Calls().CancelOwnedBy(this); }

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component is running.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. Handles to everything that is going with it still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Override these freely. A default takes its component off that hook's round, so no override may call it.
    virtual void FixedUpdate() { frameHooks_ &= ~kFixedUpdate; }
    virtual void Update() { frameHooks_ &= ~kUpdate; }
    virtual void LateUpdate() { frameHooks_ &= ~kLateUpdate; }

    template <class T>
    Action Own(void (T::*operation)()) {
        return {static_cast<T*>(this), operation};
    }
    template <class F>
    Action Own(F function) {
        return {this, std::move(function)};
    }

    static Timers& Calls();
    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void Reconcile();
    void RunHook(const char* name, void (Component::*hook)());
    void RunOnDestroy();

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    uint8_t frameHooks_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool dying_ = false;
};

} // namespace engine
