#pragma once

#include "core/Prelude.h"

/// The lobby's two volumes. The sliders and `option` may be left empty.
class loginMusic : public Component {
public:
    /// They carry the music's source and the effects'.
    Ref<SceneObject> gm1, gm2;
    Ref<Slider> musicSlider, soundSlider;
    /// The options button, which the server may hide.
    Ref<SceneObject> option;

private:
    void Start() override;
    void Update() override;

    float localMusic = 1;
    float localSound = 1;
};
