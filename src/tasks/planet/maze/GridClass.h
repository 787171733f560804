#pragma once

#include <array>
#include <vector>

/// One place of the maze: a cell, a connector between two cells, or a stub on the border.
struct GridClass {
    static constexpr int kCount = 93;
    static constexpr int kNone = -1;
    enum Direction { Up, Left, Right, Down, kDirections };

    /// Where a place lies. Cells have an odd column and an odd row, counted from the top left.
    struct Spot {
        int column, row;
        bool operator==(const Spot&) const = default;
        bool IsCell() const { return column % 2 == 1 && row % 2 == 1; }
    };
    static constexpr int kColumns = 19, kRows = 7;
    static Spot SpotOf(int id);

    /// With its neighbours.
    explicit GridClass(int id);

    int nullGridNum() const;
    /// A random direction that is neither tried nor the way back, or `kNone` when all three are spent.
    int newIndex();

    int gridID;
    /// Ids by `Direction`, or `kNone`.
    std::array<int, kDirections> nextGrids;
    std::vector<int> recordedIndex;
    int lastGridNum = Up;
};
