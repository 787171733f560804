#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/animation/AnimatorController.h"

// For the pictures of a map that move. Each shows the first of its frames, "<prefix>_0", when it is built.

/// The prefix of the picture's frames.
std::string FramesOf(const SpriteRenderer& picture);

/// Rests on the first frame of `forth`, plays it when the bool `parameter` is set, and `back` when that is cleared.
engine::AnimatorController TwoPositions(const std::string& parameter, engine::AnimationClip forth,
                                        engine::AnimationClip back);

/// An event at a clip's start that plays `sound` on the object's audio source.
engine::AnimationClip::Event SoundEvent(std::string sound);
