/*
 * Two ways for a trigger area to drive the audio source on its object: `AudioTriggerCtrl` fades
 * the volume for the listener, while `audioManager` starts and stops clips.
 */
#include "match/sound/SoundZones.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 1.5f;
constexpr float kFadeOutSeconds = 1;

} // namespace

void AudioTriggerCtrl::Awake() {
    m_Audio = Object().Get<AudioSource>();
    // Silent until the listener walks in.
    m_Audio->SetVolume(0);
}

void AudioTriggerCtrl::OnTriggerEnter(Collider& other) {
    FadeFor(other, 1, kFadeInSeconds);
}

void AudioTriggerCtrl::OnTriggerExit(Collider& other) {
    FadeFor(other, 0, kFadeOutSeconds);
}

void AudioTriggerCtrl::FadeFor(const Collider& visitor, float volume, float seconds) {
    // Other actors cross the zone too, and must not change what the local player hears.
    if (Audio::Listener() != &visitor.Object()) return;
    // Leaving during the fade-in would otherwise set two tweens pulling one volume in opposite
    // directions.
    tween.Kill();
    tween = Tween::Volume(m_Audio, volume, seconds);
}

void audioManager::Start() {
    audioSource = Object().Get<AudioSource>();
    if (audioSource && !audioClip1.empty()) audioSource->SetClip(audioClip1);
}

void audioManager::OnTriggerEnter(Collider& other) {
    if (audioSource && other.Object().Tag() == "Player") audioSource->Play();
}

// Unlike entering, leaving has no check on the tag.
void audioManager::OnTriggerExit(Collider&) {
    if (!audioSource) return;
    audioSource->Stop();
    if (!audioClip2.empty()) audioSource->Play(audioClip2);
}
