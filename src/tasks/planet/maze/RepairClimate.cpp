/*
 * Carves a random path through the ice, then checks that the sun is dragged through open places to
 * the exit. OnSetup searches with FindPath, which alternates between LeaveCell and CrossConnector,
 * and opens the ice on the ids left in grids. During a drag MoveBlock fills each place it enters,
 * and OnEndDrag takes a filled exit as success and rewinds the piece otherwise.
 */
#include "tasks/planet/maze/RepairClimate.h"

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"

using namespace engine;

namespace {

constexpr int kEntry = 0, kFirstCell = 10;
constexpr int kLastCell = 82, kExit = 92;
constexpr int kLeftOfLastCell = 81, kAboveLastCell = 64;
constexpr int kStubGaps = 3, kConnectorGaps = 2;
constexpr int kOneOpenBlockIn = 7;
constexpr float kStepSlack = 15;

/// A filled place lets the pointer through, so it cannot be entered twice.
void SetFilled(Image& place, bool filled) {
    place.SetAlpha(filled ? 1 : 0);
    place.catchesPointer = !filled;
}

} // namespace

void BlockGrid::SetRandomActive() {
    if (Random().Range(0, kOneOpenBlockIn) == 0) Open();
}

void BlockGrid::Open() {
    Object().SetActive(false);
    repairClimate->whiteBlock.at(blockID)->SetActive(true);
}

void MoveBlock::OnBeginDrag() {
    Audio::Play("task/grab");
    SetFilled(*repairClimate->plainfills.at(kEntry), true);
    // With places 42 apart the reach is 42 + 15 = 57, which takes in the next place but not a
    // diagonal one at about 59.
    distance = DistanceTo(*whiteBlock) + kStepSlack;
}

void MoveBlock::OnDrag(const PointerEvent& event) {
    if (!event.over || event.over->Name() != kPlaceName || DistanceTo(*event.over) > distance) return;
    Audio::Play("ui/tick");
    SetFilled(*event.over->Get<Image>(), true);
    Object().SetLocalPosition(event.over->LocalPosition());
}

void MoveBlock::OnEndDrag() {
    if (!repairClimate->plainfills.at(kExit)->catchesPointer) {
        isFinished = true;
        return repairClimate->TheMissionComplete();
    }
    Audio::Play("task/failure");
    Rewind();
}

void MoveBlock::Rewind() {
    if (isFinished) return;
    Object().SetLocalPosition(originalPos->LocalPosition());
    for (const auto& place : repairClimate->plainfills) SetFilled(*place, false);
}

float MoveBlock::DistanceTo(const SceneObject& place) const {
    return glm::distance(Object().LocalPosition(), place.LocalPosition());
}

void RepairClimate::OnSetup() {
    InitGrids();
    // With the entry already on the path, LeaveCell sees Up as the way back from cell 10.
    grids = {kEntry};
    FindPath(allGrids[kFirstCell]);
    grids.push_back(kExit);

    for (const auto& block : allBlockGrids) IsOnPath(block->blockID) ? block->Open() : block->SetRandomActive();
}

void RepairClimate::OnInit() {
    piece->Rewind();
}

void RepairClimate::InitGrids() {
    allGrids.clear();
    for (int id = 0; id < GridClass::kCount; ++id) allGrids.emplace_back(id);
}

bool RepairClimate::FindPath(GridClass& grid) {
    if (grid.nullGridNum() == kStubGaps) return false;
    grids.push_back(grid.gridID);
    // Both ids are connectors beside the last cell, so the search ends here and adds that cell
    // itself; OnSetup adds the exit.
    if (grid.gridID == kLeftOfLastCell || grid.gridID == kAboveLastCell) {
        grids.push_back(kLastCell);
        return true;
    }
    if (grid.nullGridNum() == kConnectorGaps ? CrossConnector(grid) : LeaveCell(grid)) return true;
    grids.pop_back();
    return false;
}

bool RepairClimate::CrossConnector(const GridClass& connector) {
    // The cell just left is on the path, so the other is taken: from 10 through 11 this goes to
    // 12. If both are on it, the path would cross itself, and the connector fails.
    for (const int cell : connector.nextGrids) {
        if (cell != GridClass::kNone && !IsOnPath(cell)) return FindPath(allGrids[cell]);
    }
    return false;
}

bool RepairClimate::LeaveCell(GridClass& cell) {
    for (int way = 0; way < GridClass::kDirections; ++way) {
        if (IsOnPath(cell.nextGrids[way])) cell.lastGridNum = way;
    }
    // A cell whose ways are spent stays so, and fails at once if met again by another route.
    // InitGrids gives each search fresh cells.
    for (int way = cell.newIndex(); way != GridClass::kNone; way = cell.newIndex()) {
        if (FindPath(allGrids[cell.nextGrids[way]])) return true;
    }
    return false;
}

void RepairClimate::TheMissionComplete() {
    Log::Info("修复气候任务完成");
    Finish();
}
