#pragma once

#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/carry/SlottedPiece.h"

/// Lay each specimen in the hollow of its shape. Those that are placed stay placed.
class CollectSpecimen final : public PlanetPanel {
public:
    static constexpr int kSpecimens = 4;

    void CountSpecimen();
    void TheMissionComplete();

private:
    int finishTarget = kSpecimens;
};

/// One specimen. After a miss it lies where it was dropped.
class MoveSpecimen final : public SlottedPiece {
    void OnPlaced() override { Object().GetInParents<CollectSpecimen>()->CountSpecimen(); }
};

void BuildCollectSpecimen(Node parent, MissionType type);
