/*
 * Lays out the maze's 93 places, their ice and the draggable sun, and links them to RepairClimate
 * and MoveBlock.
 */
#include "tasks/framework/PanelLayout.h"
#include "tasks/planet/maze/RepairClimate.h"

namespace {

/// More than 36, so that the piece's reach of a step and 15 does not go round a corner.
constexpr float kStep = 42;

// The middle place, column 9 and row 3, lies at the origin, and rows count down while y counts up.
// Id 0 is column 1, row 0, so it lands at 42 * (-8, 3) = (-336, 126).
Place PlaceOf(int id) {
    const auto [column, row] = GridClass::SpotOf(id);
    return {.at = kStep * Vec2(column - GridClass::kColumns / 2, GridClass::kRows / 2 - row), .size = Vec2(kStep)};
}

/// Cells are always open; the ice lies between them.
void BuildPlace(Node maze, const Ref<RepairClimate>& task, int id) {
    const Node mark = maze.Image("Channel", "tasks/planet/climate/channel", PlaceOf(id));
    // Both lists are indexed by id, so BuildPlace has to run once for each id in ascending order.
    task->whiteBlock.push_back(mark);
    task->plainfills.push_back(maze.Image(MoveBlock::kPlaceName, "tasks/planet/climate/warmth", PlaceOf(id)));
    if (GridClass::SpotOf(id).IsCell()) return;

    // The mark stays hidden until BlockGrid::Open shows it.
    mark.Hidden();
    const auto block =
        maze.Image("Ice", "tasks/planet/climate/ice", PlaceOf(id), {.catchesPointer = true}).Add<BlockGrid>();
    block->blockID = id;
    block->repairClimate = task;
    task->allBlockGrids.push_back(block);
}

} // namespace

void BuildRepairClimate(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<RepairClimate>(parent, type, {"tasks/planet/climate/unit", "按住小太阳，一口气拖到右下角的出口"});

    const Node maze = machine.Group("Maze");
    for (int id = 0; id < GridClass::kCount; ++id) BuildPlace(maze, task, id);

    // Id 0 is a border stub whose one neighbour is the cell below, id 10. The distance between
    // them sets the piece's reach.
    const int belowEntry = GridClass(0).nextGrids[GridClass::Down];
    const Node sun = maze.Image("Sun", "tasks/planet/climate/sun", {.at = PlaceOf(0).at});
    const auto piece = task->piece = sun.Add<MoveBlock>();
    piece->repairClimate = task;
    piece->originalPos = task->whiteBlock.front();
    piece->whiteBlock = task->whiteBlock.at(belowEntry);
    const auto pointer = sun.Pointer();
    pointer->onBeginDrag.Add(piece, &MoveBlock::OnBeginDrag);
    pointer->onDrag.Add(piece, &MoveBlock::OnDrag);
    pointer->onEndDrag.Add(piece, &MoveBlock::OnEndDrag);
    BuildDragCue(machine, {PlaceOf(0).at, PlaceOf(belowEntry).at});
}
