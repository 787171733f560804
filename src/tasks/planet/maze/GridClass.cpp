/*
 * Turns a place's id into its column and row and back, finds its four neighbours from that, and
 * hands out untried directions for a random walk.
 */
#include "tasks/planet/maze/GridClass.h"

#include <algorithm>

#include "engine/Application.h"

namespace {

/// Ids run in bands: a row of stubs or upright connectors, then a full row through the cells.
constexpr int kCellsAcross = GridClass::kColumns / 2;
constexpr int kBand = kCellsAcross + GridClass::kColumns;
constexpr size_t kWaysOn = GridClass::kDirections - 1;

// Column 1, row 1 gives 0 * 28 + 9 + 1 = 10. Places with an even column and an even row have no
// id.
int IdAt(int column, int row) {
    if (column < 0 || column >= GridClass::kColumns || row < 0 || row >= GridClass::kRows) return GridClass::kNone;
    if (row % 2 == 1) return row / 2 * kBand + kCellsAcross + column;
    return column % 2 == 1 ? row / 2 * kBand + column / 2 : GridClass::kNone;
}

} // namespace

GridClass::Spot GridClass::SpotOf(int id) {
    const int band = id / kBand, place = id % kBand;
    return place < kCellsAcross ? Spot{2 * place + 1, 2 * band} : Spot{place - kCellsAcross, 2 * band + 1};
}

GridClass::GridClass(int id) : gridID(id) {
    const auto [column, row] = SpotOf(id);
    nextGrids = {IdAt(column, row - 1), IdAt(column - 1, row), IdAt(column + 1, row), IdAt(column, row + 1)};
}

int GridClass::nullGridNum() const {
    return static_cast<int>(std::ranges::count(nextGrids, kNone));
}

int GridClass::newIndex() {
    // Barring the way back leaves three directions, so while fewer are recorded, untried cannot be
    // empty. lastGridNum must be set before the first call.
    if (recordedIndex.size() == kWaysOn) return kNone;
    std::vector<int> untried;
    for (int way = 0; way < kDirections; ++way) {
        if (way != lastGridNum && std::ranges::count(recordedIndex, way) == 0) untried.push_back(way);
    }
    return recordedIndex.emplace_back(engine::Random().Pick(untried));
}
