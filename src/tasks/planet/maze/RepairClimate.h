#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/maze/GridClass.h"

class RepairClimate;

/// The ice that closes one place of the maze, and catches the pointer in its stead.
class BlockGrid final : public Component {
public:
    void SetRandomActive();
    void Open();

    int blockID = 0;
    Ref<RepairClimate> repairClimate;
};

/// The piece that is led through the maze, one place at a time.
class MoveBlock final : public Component {
public:
    static constexpr char kPlaceName[] = "WhiteBlock";

    void OnBeginDrag();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();
    /// Back to the entry, with nothing filled.
    void Rewind();

    Ref<SceneObject> originalPos;
    /// A place one step from `originalPos`.
    Ref<SceneObject> whiteBlock;
    Ref<RepairClimate> repairClimate;

private:
    float DistanceTo(const SceneObject& place) const;

    float distance = 25;
    bool isFinished = false;
};

/// Lead the warmth from the entry to the exit in one drag. The maze is drawn once a match.
class RepairClimate final : public PlanetPanel {
public:
    void OnSetup() override;
    void OnInit() override;
    void InitGrids();
    /// Depth first and at random. Without success it leaves `grids` as it found it.
    bool FindPath(GridClass& grid);
    void TheMissionComplete();

    // By id: the mark of an open place, and its fill.
    std::vector<Ref<SceneObject>> whiteBlock;
    std::vector<Ref<Image>> plainfills;
    std::vector<Ref<BlockGrid>> allBlockGrids;
    Ref<MoveBlock> piece;
    /// The ids of the path.
    std::vector<int> grids;

private:
    bool IsOnPath(int id) const { return std::ranges::count(grids, id) > 0; }
    bool CrossConnector(const GridClass& connector);
    bool LeaveCell(GridClass& cell);

    std::vector<GridClass> allGrids;
};

void BuildRepairClimate(Node parent, MissionType type);
