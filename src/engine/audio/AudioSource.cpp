/*
 * Starts voices in the `Mixer` and remembers the main one weakly, so that it expires when the
 * mixer drops it. One-shots are tied to the source by its address alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioSource::SetClip(std::string clip) {
    if (clip != clip_) Mixer::Current().Stop(voice_.lock().get());
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    Mixer& mixer = Mixer::Current();
    // An expired voice gives null here, which matches no voice and stops nothing.
    mixer.Stop(voice_.lock().get());
    voice_ = mixer.Start({.clip = mixer.Load(clip_), .source = this, .loop = options_.loop});
}

void AudioSource::Play(std::string clip) {
    SetClip(std::move(clip));
    Play();
}

void AudioSource::PlayOneShot(std::string_view clip, float volume) {
    Mixer& mixer = Mixer::Current();
    // Not stored in `voice_`, so a later `Play` leaves it sounding.
    if (IsRunning()) mixer.Start({.clip = mixer.Load(clip), .source = this, .volume = volume});
}

void AudioSource::Stop() {
    Mixer::Current().StopAllOf(*this);
}

void AudioSource::SetLoop(bool loop) {
    options_.loop = loop;
    // A voice has its own copy of `loop`, unlike volume and pitch, which the mixer reads from the
    // source.
    if (const auto voice = voice_.lock()) voice->loop = loop;
}

float AudioSource::Loudness() const {
    const Mixer& mixer = Mixer::Current();
    const float loudness = options_.volume * setting_.value_or(mixer.effectsVolume);
    if (options_.range <= 0) return loudness;
    if (!mixer.listener) return 0;
    // Fades in a straight line: with a range of 10, a listener 4 away hears 0.6 of the loudness.
    return loudness * Clamp01(1 - glm::distance(mixer.listener->Position(), Object().Position()) / options_.range);
}

void AudioSource::OnEnable() {
    if (options_.playOnEnable) Play();
}

} // namespace engine
