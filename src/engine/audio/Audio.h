#pragma once

#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

/// Sounds are named by their path under assets/sound/, such as "ui/click"; docs/sound.md lists them. Without a sound
/// device nothing is heard, and everything else behaves the same.
namespace Audio {

/// Plays an effect once, to its end, whatever becomes of the caller. For more control use an `AudioSource`.
void Play(std::string_view clip, float volume = 1, float pitch = 1);
/// In seconds; 0 for a missing clip.
float Length(std::string_view clip);

/// The player's setting. It scales `Play`, and every source that has not been given a volume setting of its own.
void SetEffectsVolume(float volume);
float EffectsVolume();
/// The ear for sources that have a range.
void SetListener(Ref<SceneObject> listener);
Ref<SceneObject> Listener();

/// Whether an OpenAL context is current, for code that streams sound of its own.
bool HasDevice();

} // namespace Audio
} // namespace engine
