#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

/// Stop three spinning dials, from left to right, each as it points up.
class Calibrator final : public PlanetPanel {
public:
    static constexpr int kDials = 3;

    void OnClick(int index);
    /// Whether a dial at the angle `Z` points up. Shows the answer on its lamp.
    bool Judge(float Z, int num);

    std::vector<Ref<SceneObject>> spins, contactBase;
    std::vector<Ref<Image>> images; ///< The gauges.
    /// Frames the dial whose turn it is.
    Ref<SceneObject> marker;
    int curstep = 0;

private:
    void FixedUpdate() override;
};

void BuildCalibrator(Node parent, MissionType type);
