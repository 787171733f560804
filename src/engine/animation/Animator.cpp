/*
 * Runs a state machine over shared clips. In an update it takes at most one transition, advances
 * the time, shows the pose and then fires the events that were passed. `state_` points into the
 * controller held by `controller_`, so the two must change together. Poses and events are game
 * code that may switch state or controller in mid-call, and several steps here guard against that.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteHolder.h"
#include "engine/time/Time.h"

namespace engine {

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

Animator::Animator(AnimationClip clip) : Animator(AnimatorController{.states = {{"Default", std::move(clip)}}}) {}

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // Must follow the assignment at once, because `state_` may still point into the controller
    // just released.
    Enter(controller_ && !controller_->states.empty() ? &controller_->states.front() : nullptr);
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::Play(std::string_view state) {
    const auto* found = controller_ ? controller_->FindState(state) : nullptr;
    if (!found) return Log::Warning("{} has no animation state {}", Object().Path(), state);
    Enter(found);
}

// A clip without length counts as finished. Otherwise 3 seconds into a 2-second clip gives 1.5.
float Animator::NormalizedTime() const {
    if (!state_) return 0;
    return state_->clip.seconds > 0 ? static_cast<float>(time_ / state_->clip.seconds) : 1;
}

void Animator::OnEnable() {
    Pose();
}

void Animator::OnDisable() {
    // The object is still active when just the component was disabled; state, time and parameters
    // are then kept for resuming.
    if (Object().IsActiveInHierarchy()) return;
    parameters_.clear();
    if (state_) Enter(&controller_->states.front());
}

void Animator::Update() {
    if (!state_) return;
    // Comes before the time advances, so a state entered here starts with `from` at 0 and its
    // events at 0 fire in this same update.
    TakeTransition();
    const double from = time_;
    time_ += Time::Delta() * speed;
    Pose();
    FireEvents(from);
}

void Animator::Enter(const AnimatorController::State* state) {
    state_ = state;
    time_ = 0;
    // Counted even when the same state is entered again, which comparing `state_` would not
    // reveal.
    ++entries_;
    if (IsRunning() && Object().IsActiveInHierarchy()) Pose();
}

bool Animator::Applies(const AnimatorController::Transition& transition) const {
    const bool fromHere = transition.from == AnimatorController::kAnyState ? transition.to != state_->name
                                                                           : transition.from == state_->name;
    if (!fromHere) return false;
    // Strictly past the end, so that the events at the end have fired.
    if ((transition.afterClip || transition.when.empty()) && time_ <= state_->clip.seconds) return false;
    // True for an empty list, so a transition without conditions hangs on the clip's end alone.
    return std::ranges::all_of(transition.when, [&](const auto& is) { return GetInteger(is.parameter) == is.value; });
}

void Animator::TakeTransition() {
    const auto& transitions = controller_->transitions;
    const auto taken = std::ranges::find_if(transitions, [&](const auto& transition) { return Applies(transition); });
    if (taken == transitions.end()) return;
    for (const auto& condition : taken->when) {
        // Uses up the triggers before the new state's pose can run; bools and integers keep their
        // values.
        if (parameters_[condition.parameter].isTrigger) ResetTrigger(condition.parameter);
    }
    Play(taken->to);
}

void Animator::Pose() {
    if (!state_) return;
    // `pose` may replace the controller. This copy keeps the clip, and the function being run,
    // alive until it returns.
    const AnimatorControllerPtr keepAlive = controller_;
    const AnimationClip& clip = state_->clip;
    // A loop at 2.25 shows progress 0.25; a clip played once stays at 1 when it is over.
    const float progress = clip.loop ? glm::fract(NormalizedTime()) : Clamp01(NormalizedTime());
    if (const int count = Count(clip.frames); count > 0) {
        // With 4 frames, progress 0.6 picks index 2. Progress 1 would give 4, hence the limit to
        // the last index.
        const SpritePtr& frame = clip.frames[std::min(static_cast<int>(progress * count), count - 1)];
        if (const auto holder = Object().Get<SpriteHolder>()) holder->SetSprite(frame);
    }
    if (clip.pose) clip.pose(Object(), progress);
}

void Animator::FireEvents(double from) {
    if (!state_ || state_->clip.events.empty()) return;
    const AnimatorControllerPtr keepAlive = controller_;
    const AnimationClip& clip = state_->clip;
    const int entry = entries_;
    const bool loops = clip.loop && clip.seconds > 0;
    // The round before counts too: its last event may lie exactly at `from`.
    const int firstRound = loops ? std::max(0, static_cast<int>(from / clip.seconds) - 1) : 0;
    const int lastRound = loops ? static_cast<int>(time_ / clip.seconds) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationClip::Event& event : clip.events) {
            // An event may have changed the state or stopped the animator; the remaining events
            // then belong to a clip no longer playing.
            if (entries_ != entry || !IsRunning()) return;
            const double due = double{clip.seconds} * round + event.seconds;
            // The start is included and the end is not, so adjoining updates neither repeat nor
            // skip an event. In a 1-second loop going from 2.0 to 2.1, an event at second 1 is due
            // at 2.0 in round 1 and fires.
            if (due >= from && due < time_) event.fire(Object());
        }
    }
}

} // namespace engine
