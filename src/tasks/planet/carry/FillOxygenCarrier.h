#pragma once

#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/carry/SlottedPiece.h"

/// Dock a canister, wait until it is full and tap it away; then the next.
class FillOxygenCarrier final : public PlanetPanel {
public:
    void OnSetup() override;

    void CountCanister();
    void TheMissionComplete();

    int finishTarget = 2;
    Ref<SceneObject> canistersParent;
    /// Where a canister waits, is filled, and is put away.
    Ref<SceneObject> startPos, targetPos, endPos;
};

/// One canister.
class MoveOxygenCarrier final : public SlottedPiece {
public:
    Ref<FillOxygenCarrier> station;
    Ref<Image> bar;
    Ref<AudioSource> hiss;
    Ref<SceneObject> tapCue;

private:
    void Awake() override;
    void OnEnable() override;
    void OnPlaced() override;

    void OnFull();
    void OnClick();

    bool counted_ = false;
};

void BuildFillOxygenCarrier(Node parent, MissionType type);
Ref<MoveOxygenCarrier> BuildCanister(Node parent);
