/*
 * Passes calls on to the current `Mixer`, which holds the volume and the listener; without a
 * runtime they throw.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace engine {

void Audio::Play(std::string_view clip, float volume, float pitch) {
    // The voice has no source, so `Mixer::Output` scales it by the effects volume in each frame,
    // and later changes reach it. `Start` ignores a null clip.
    Mixer::Current().Start({.clip = Mixer::Current().Load(clip), .volume = volume, .pitch = pitch});
}

float Audio::Length(std::string_view clip) {
    const Clip* loaded = Mixer::Current().Load(clip);
    return loaded ? loaded->seconds : 0;
}

void Audio::SetEffectsVolume(float volume) {
    Mixer::Current().effectsVolume = Clamp01(volume);
}

float Audio::EffectsVolume() {
    return Mixer::Current().effectsVolume;
}

void Audio::SetListener(Ref<SceneObject> listener) {
    Mixer::Current().listener = std::move(listener);
}

Ref<SceneObject> Audio::Listener() {
    return Mixer::Current().listener;
}

bool Audio::HasDevice() {
    return Mixer::Current().HasDevice();
}

} // namespace engine
