/*
 * Small helpers for building animations from a map picture's frames.
 */
#include "match/world/Frames.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

std::string FramesOf(const SpriteRenderer& picture) {
    const std::string& path = picture.GetSprite()->path;
    // "world/door_0" gives "world/door"; a path without an underscore is returned whole.
    return path.substr(0, path.rfind('_'));
}

AnimatorController TwoPositions(const std::string& parameter, AnimationClip forth, AnimationClip back) {
    // Copied before `forth` is moved from below. A clip without frames throws here.
    const AnimationClip rest{.frames = {forth.frames.at(0)}};
    // "Back" can only follow "Forth", so a cleared parameter at the start leaves it at rest.
    return {.states = {{"Rest", rest}, {"Forth", std::move(forth)}, {"Back", std::move(back)}},
            .transitions = {{AnimatorController::kAnyState, "Forth", {{parameter, true}}},
                            {"Forth", "Back", {{parameter, false}}}}};
}

AnimationClip::Event SoundEvent(std::string sound) {
    return {0, [sound = std::move(sound)](SceneObject& object) { object.Get<AudioSource>()->PlayOneShot(sound); }};
}
