#pragma once

#include "core/Prelude.h"

class LightSource;

/// A developer's panel that switches, narrows and turns the selected lamp.
class LampEditor : public Component {
public:
    Ref<LightSource> selected() const { return sel; }
    void setSelected(Ref<LightSource> lamp);

    void OnOff(bool val);
    void SetCone(float val);
    void SetRot(float val);

    Ref<Toggle> onoff;
    Ref<Slider> cone;
    Ref<Slider> rotation;
    Ref<Label> selectLabel;

private:
    Ref<LightSource> sel;
};

Ref<LampEditor> BuildLampEditor(Node canvas);
/// A lamp that can be dragged, and that a click selects in `editor`.
Ref<LightSource> BuildLamp(Ref<LampEditor> editor, std::string name, Vec2 position, Color color);
