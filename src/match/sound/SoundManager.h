#pragma once

#include <array>

#include "core/Prelude.h"

/// The match's effects volume, and three cues that sound when an object is shown. Sources that are not listed here,
/// the actors' among them, follow the volume through the engine. Any of the objects may be left empty.
class SoundManager : public Component {
public:
    /// The first two play `audioClips` on `audioSource`; the third carries a source of its own.
    std::array<Ref<SceneObject>, 3> soundTriggers;
    std::array<std::string, 2> audioClips;
    Ref<AudioSource> audioSource;
    std::vector<Ref<SceneObject>> gameObjects;
    Ref<Slider> slider;
    /// Hidden while sound is switched off.
    Ref<SceneObject> soundSlider;

private:
    void Start() override;
    void Update() override;
    void PlayCues();

    float localSound = 0.5f;
    std::vector<Ref<AudioSource>> audioSources;
    Ref<AudioSource> audio_Bekilled;
    // Whether each cue has played since its object was last shown.
    bool firstPlay01 = false;
    bool firstPlay02 = false;
    bool firstPlay03 = false;
};
