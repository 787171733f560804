#pragma once

#include "tasks/planet/PlanetPanel.h"

/// Hold the main switch until it stands upright. Let go, and it stays where it is.
class Electricity final : public PlanetPanel {
public:
    void OnPointerDown(bool slt) { isClick = slt; }

    Ref<SceneObject> _switch;
    float speed = 125; ///< Degrees a second.

private:
    void Update() override;
    void OnDisable() override { isClick = false; }

    bool isClick = false;
    bool creaked_ = false;
};

void BuildElectricity(Node parent, MissionType type);
