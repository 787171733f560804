/*
 * Reads and writes the stored volumes and passes them on to audio sources. A component calls
 * `Load` once, then `Follow` each frame with the same `stored` variable, and gives the result to
 * `Apply`.
 */
#include "match/sound/VolumeSettings.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/DataPersist.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Slider.h"

bool VolumeSettings::SoundIsOn() {
    return ConfigDyncmicClient::ins.MusicOpen != 0;
}

float VolumeSettings::Load(const char* key, const Ref<Slider>& slider) {
    const float stored = DataPersist::HasKey(key) ? DataPersist::GetFloat(key, 1) : 1;
    // Without this, the first `Follow` would take the slider's initial position for a move by the
    // player and store it.
    if (slider) slider->SetValue(stored);
    return stored;
}

float VolumeSettings::Follow(const char* key, const Ref<Slider>& slider, float& stored) {
    // Returns before the slider is read, so the stored volume survives while sound is off.
    if (!SoundIsOn()) return 0;
    if (slider && slider->Value() != stored) {
        stored = slider->Value();
        DataPersist::SetFloat(key, stored);
    }
    return stored;
}

Ref<AudioSource> VolumeSettings::SourceOf(const Ref<SceneObject>& object) {
    return object ? object->Get<AudioSource>() : nullptr;
}

std::vector<Ref<AudioSource>> VolumeSettings::SourcesOf(std::span<const Ref<SceneObject>> objects) {
    std::vector<Ref<AudioSource>> sources;
    // Empty entries are kept so that positions match `objects`; `VoiceManager` relies on counting
    // from the end.
    for (const auto& object : objects) sources.push_back(SourceOf(object));
    return sources;
}

void VolumeSettings::Apply(float volume, const std::vector<Ref<AudioSource>>& sources) {
    for (const auto& source : sources) {
        if (source) source->SetVolumeSetting(volume);
    }
}
