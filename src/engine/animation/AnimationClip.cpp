/*
 * Builds clips from sprite names; a clip's length follows from its frame count, and `Loop` is
 * `Once` with the flag set.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/resources/Resources.h"

namespace engine {

AnimationClip AnimationClip::Loop(std::string_view prefix, float framesPerSecond) {
    AnimationClip clip = Once(prefix, framesPerSecond);
    clip.loop = true;
    return clip;
}

AnimationClip AnimationClip::Once(std::string_view prefix, float framesPerSecond) {
    AnimationClip clip{.frames = Resources::LoadFrames(prefix)};
    // Six frames at 12 per second last 0.5 seconds.
    clip.seconds = clip.frames.size() / framesPerSecond;
    return clip;
}

// The length stays 0, which an `Animator` treats as already played through.
AnimationClip AnimationClip::Still(std::string_view sprite) {
    return {.frames = {Resources::LoadSprite(sprite)}};
}

// Events and `pose` are copied as they are; event times are not mirrored.
AnimationClip AnimationClip::Reversed() const {
    AnimationClip clip = *this;
    std::ranges::reverse(clip.frames);
    return clip;
}

} // namespace engine
