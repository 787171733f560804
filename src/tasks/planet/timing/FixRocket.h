#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

/// Tap the rocket's four warnings until each has shrunk away.
class FixRocket final : public PlanetPanel {
public:
    void ReduceScale(int index);

    std::vector<Ref<SceneObject>> warningBtns;
    Ref<Label> prompt;
    int finishTarget = 4;

private:
    void Start() override;
};

void BuildFixRocket(Node parent, MissionType type);
