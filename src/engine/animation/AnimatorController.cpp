/*
 * Looks up states by name and derives variants of a machine by replacing states in a copy.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine {

// The pointer leads into `states`, so it lasts no longer than that vector stays unchanged.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

AnimatorController AnimatorController::WithClips(const std::vector<State>& overrides) const {
    AnimatorController copy = *this;
    // Transitions name their states, so they still fit after a replacement.
    for (const State& replacement : overrides) {
        const auto found = std::ranges::find(copy.states, replacement.name, &State::name);
        if (found == copy.states.end()) throw std::invalid_argument("no animation state " + replacement.name);
        *found = replacement;
    }
    return copy;
}

} // namespace engine
