#pragma once

#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/turning/TurningPiece.h"

class RepairWaterPipe;

/// The valve's wheel. The further it is turned anticlockwise, the faster the water rises.
class RotateWheel final : public TurningPiece {
public:
    void ResetElement();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag() { EndGesture(); }

    Ref<RepairWaterPipe> repairWaterPipe;
    /// The tank is full when its local height is 0.
    Ref<SceneObject> m_water;
    Ref<AudioSource> flowSound;
    int speed = 0;

private:
    void Awake() override { originalWaterPos = m_water->LocalPosition(); }
    void Update() override;

    Vec2 originalWaterPos{};
};

/// Open the valve and let the tank fill, at each of three stations.
class RepairWaterPipe final : public PlanetPanel {
public:
    void OnInit() override;
    void OnFilled();

    int finishTarget = 3;
    Ref<RotateWheel> rotateWheel;
};

void BuildRepairWaterPipe(Node parent, MissionType type);
