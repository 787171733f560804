#pragma once

#include "engine/resources/Sprite.h"
#include "tasks/planet/PlanetPanel.h"

/// Hold the button until the jug is full, then let go. Every opening starts with it empty.
class RefillWater final : public PlanetPanel {
public:
    void OnInit() override;

    void SetRefilling(bool refilling);
    /// Finishes, if the jug is full.
    void TakeJug();

    Ref<Image> waterFillUp, waterFillDown;
    Ref<SceneObject> stream, fullLamp;
    bool isRefill = false;

private:
    void Update() override;
    void ShowLevel();

    float timer = 0;
};

/// The cooler's button. Sliding off it stops the water, and does not count as letting go.
class RefillWaterBtn final : public Component {
public:
    Ref<RefillWater> refillWater;
    Ref<Image> image;
    engine::SpritePtr red, blue;

private:
    void Awake() override;
    void OnEnable() override { SetHeld(false); }

    void SetHeld(bool held);
    void OnPointerUp();
};

void BuildRefillWater(Node parent, MissionType type);
