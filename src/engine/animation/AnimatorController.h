#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// States, each with a clip, and the transitions between them. An animator begins in the first state.
///
///     AnimatorController door{
///         .states = {{"Open", AnimationClip::Once("door")}, {"Shut", AnimationClip::Once("door").Reversed()}},
///         .transitions = {{"Open", "Shut", {{"Close", true}}}, {"Shut", "Open", {{"Close", false}}}}};
struct AnimatorController {
    /// As `from`: every state but the one that the transition leads to.
    static constexpr char kAnyState[] = "";

    struct State {
        std::string name;
        AnimationClip clip;
    };

    /// Holds while a parameter has this value. A true bool and a set trigger are 1, and what was never set is 0.
    struct Condition {
        std::string parameter;
        int value = 1;
    };

    struct Transition {
        std::string from;
        std::string to;
        /// All must hold. With none, the transition waits for the end of the clip.
        std::vector<Condition> when;
        /// Waits for the end of the clip although there are conditions.
        bool afterClip = false;
    };

    std::vector<State> states;
    /// The first that applies is taken.
    std::vector<Transition> transitions;

    /// Null when there is none.
    const State* FindState(std::string_view name) const;
    /// An override set: the same machine, with other clips for these states. Throws for an unknown state.
    AnimatorController WithClips(const std::vector<State>& overrides) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace engine
