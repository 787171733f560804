#pragma once

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller's states on its object. Parameters may be set at any time, and are read once a frame.
/// Disabling the animator pauses it; deactivating its object takes it back to the first state, with no parameter set.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr) { SetController(std::move(controller)); }
    explicit Animator(AnimatorController controller);
    /// A flip-book: `object->Add<Animator>(AnimationClip::Loop("fire"))`.
    explicit Animator(AnimationClip clip);

    const AnimatorControllerPtr& Controller() const { return controller_; }
    /// Starts over in the controller's first state, keeping the parameters.
    void SetController(AnimatorControllerPtr controller);

    void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    void SetInteger(const std::string& name, int value) { parameters_[name] = {value}; }
    int GetInteger(const std::string& name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { parameters_[name] = {1, true}; }
    void ResetTrigger(const std::string& name) { parameters_.erase(name); }

    /// Starts a state from its beginning, at once. An unknown one is logged and ignored.
    void Play(std::string_view state);
    /// Empty without a controller.
    std::string_view StateName() const { return state_ ? std::string_view(state_->name) : ""; }
    /// How many times over the state's clip has played; it goes on past 1.
    float NormalizedTime() const;

    float speed = 1;

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Enter(const AnimatorController::State* state);
    bool Applies(const AnimatorController::Transition& transition) const;
    void TakeTransition();
    void Pose();
    /// Fires the events from the time `from` up to the present.
    void FireEvents(double from);

    AnimatorControllerPtr controller_;
    const AnimatorController::State* state_ = nullptr;
    std::map<std::string, Parameter> parameters_;
    double time_ = 0;
    /// Counts the states entered, so that an event which changes the state is noticed.
    int entries_ = 0;
};

} // namespace engine
