#pragma once

#include "core/Prelude.h"

/// The match's music volume. The music falls silent for a discussion and creeps back afterwards, which never touches
/// the player's setting. Any of the objects may be left empty.
class VoiceManager : public Component {
public:
    /// They carry the music. The last two play on over the end screen.
    std::vector<Ref<SceneObject>> gameObjects;
    Ref<SceneObject> disscuss;
    Ref<SceneObject> endUI;
    Ref<Slider> slider;
    /// Hidden while sound is switched off.
    Ref<SceneObject> musicSlider;

private:
    void Start() override;
    void Update() override;
    void Fade(float setting);
    void StopForEndScreen();

    std::vector<Ref<AudioSource>> audioSources;
    /// As it is heard: below the setting while `beginChange` holds.
    float volume = 0;
    float localVolume = 1;
    bool beginChange = false;
};
