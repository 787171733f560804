/*
 * Works out each frame how loud the match music should be and applies it to the sources found in
 * `Start`. A visible `disscuss` mutes it, and a visible `endUI` stops the leading sources.
 */
#include "match/sound/VoiceManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "match/sound/VolumeSettings.h"

namespace {

constexpr float kFullFadeSeconds = 10;
constexpr size_t kEndScreenSources = 2;

} // namespace

void VoiceManager::Start() {
    audioSources = VolumeSettings::SourcesOf(gameObjects);
    localVolume = VolumeSettings::Load(VolumeSettings::kMusicKey, slider);
    if (musicSlider && !VolumeSettings::SoundIsOn()) musicSlider->SetActive(false);
    Update();
}

void VoiceManager::Update() {
    Fade(VolumeSettings::Follow(VolumeSettings::kMusicKey, slider, localVolume));
    VolumeSettings::Apply(volume, audioSources);
    if (endUI && endUI->IsActiveInHierarchy()) StopForEndScreen();
}

void VoiceManager::Fade(float setting) {
    if (disscuss && disscuss->IsActiveInHierarchy()) {
        beginChange = true;
        volume = 0;
        return;
    }
    // Rises by a tenth per second, so a setting of 0.4 is reached in 4 s. The minimum prevents
    // overshoot and ends the fade at once if the player turns the setting below it.
    volume = beginChange ? std::min(volume + engine::Time::Delta() / kFullFadeSeconds, setting) : setting;
    beginChange = volume < setting;
}

void VoiceManager::StopForEndScreen() {
    // Adding on the left avoids an unsigned wrap when there are fewer than two sources. With
    // three, index 0 alone is stopped.
    for (size_t i = 0; i + kEndScreenSources < audioSources.size(); ++i) {
        if (audioSources[i]) audioSources[i]->Stop();
    }
}
