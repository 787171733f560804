#pragma once

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

class Draggable;
class LampEditor;
class LightSource;

/// A lamp of the editor: it shows whether its light is on, and a click selects it.
class LampScript : public Component {
public:
    engine::SpritePtr onSprite, offSprite;
    Ref<LampEditor> lampEditor;

private:
    void Start() override;
    void Update() override;

    Ref<SpriteRenderer> rend;
    Ref<LightSource> light;
    Ref<Draggable> drag;
};
