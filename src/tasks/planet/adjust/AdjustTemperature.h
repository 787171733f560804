#pragma once

#include "engine/resources/Sprite.h"
#include "tasks/planet/PlanetPanel.h"

/// Bring the reading to the target, a degree at a time: first the kiln's, then the freezer's.
class AdjustTemperature final : public PlanetPanel {
public:
    void InitTemperature();
    void CheckAndUpdateTempUI();
    void AddTemperature();
    void ReduceTemperature();

    engine::SpritePtr hotPanel, coldPanel;
    Ref<Image> background;
    Ref<Label> currentTempText, targetTempText;

private:
    void Start() override;
    void ShowTemperatures();

    bool isHot = true;
    int currentTemp = 0;
    int targetTemp = 0;
};

void BuildAdjustTemperature(Node parent, MissionType type);
