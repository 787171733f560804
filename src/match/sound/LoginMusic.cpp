/*
 * Loads the two stored volumes, then follows the sliders each frame. The music volume goes to
 * `gm1`, and the effects volume both to `gm2` and to the engine's own effects setting.
 */
#include "match/sound/LoginMusic.h"

#include "app/config/ConfigDyncmicClient.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Slider.h"
#include "match/sound/VolumeSettings.h"

using namespace VolumeSettings;

void loginMusic::Start() {
    localMusic = Load(kMusicKey, musicSlider);
    localSound = Load(kEffectsKey, soundSlider);
    for (const Ref<Slider>& slider : {musicSlider, soundSlider}) {
        if (slider && !SoundIsOn()) slider->Object().SetActive(false);
    }
    if (option && !ConfigDyncmicClient::ins.OptionOutsideOpen) option->SetActive(false);
    // Applies the loaded volumes at once instead of waiting for the next frame.
    Update();
}

void loginMusic::Update() {
    Apply(Follow(kMusicKey, musicSlider, localMusic), {SourceOf(gm1)});
    const float effects = Follow(kEffectsKey, soundSlider, localSound);
    Apply(effects, {SourceOf(gm2)});
    engine::Audio::SetEffectsVolume(effects);
}
