#pragma once

#include <array>

#include "tasks/planet/PlanetPanel.h"

/// Two steps: hold the button to fill the can at the pump, then to pour it into the engine. Levels last for the match.
class EngineFuel final : public PlanetPanel {
public:
    void OnSetup() override;

    /// Not while a full vessel settles: the step is over.
    void OnPointerDown();
    void OnPointerUp() { SetPumping(false); }

    /// The can at the pump, the engine's tank, and the can that is poured out.
    std::array<Ref<Image>, 3> capacitys;
    Ref<Image> button;
    std::array<Ref<Image>, 2> light; ///< Red, then green.
    Ref<SceneObject> pumpView, engineView;
    Ref<SceneObject> stream; ///< With its sound.
    float waitTime = 4;

private:
    void Update() override;
    void OnDisable() override;

    void SetPumping(bool pumping);
    void FinishPouring();

    bool coolDown = false; ///< The button is held.
    int curStep = 0;
    bool settling_ = false;
};

void BuildEngineFuel(Node parent, MissionType type);
