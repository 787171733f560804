/*
 * Follows the effects slider each frame, passing the volume to the engine and to the listed
 * sources, then plays a cue for any trigger object that has just appeared.
 */
#include "match/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "match/sound/VolumeSettings.h"

namespace {

// True on the change from hidden to shown: an object visible for three checks in a row gives true,
// false, false. Hiding it arms the cue again, and a missing object counts as hidden.
bool JustShown(const Ref<SceneObject>& cue, bool& wasShown) {
    const bool shown = cue && cue->IsActiveInHierarchy();
    return !std::exchange(wasShown, shown) && shown;
}

} // namespace

void SoundManager::Start() {
    audioSources = VolumeSettings::SourcesOf(gameObjects);
    audio_Bekilled = VolumeSettings::SourceOf(soundTriggers[2]);
    localSound = VolumeSettings::Load(VolumeSettings::kEffectsKey, slider);
    if (soundSlider && !VolumeSettings::SoundIsOn()) soundSlider->SetActive(false);
    Update();
}

void SoundManager::Update() {
    const float volume = VolumeSettings::Follow(VolumeSettings::kEffectsKey, slider, localSound);
    engine::Audio::SetEffectsVolume(volume);
    VolumeSettings::Apply(volume, audioSources);
    // The flags stand still while sound is off, so an object that appeared meanwhile and is still
    // shown gets its cue when sound returns.
    if (VolumeSettings::SoundIsOn()) PlayCues();
}

void SoundManager::PlayCues() {
    if (JustShown(soundTriggers[0], firstPlay01)) audioSource->Play(audioClips[0]);
    if (JustShown(soundTriggers[1], firstPlay02)) audioSource->Play(audioClips[1]);
    if (JustShown(soundTriggers[2], firstPlay03) && audio_Bekilled) audio_Bekilled->Play();
}
