/*
 * Lays a grid of square cells over an arena and answers questions about walking and sight from it.
 * The constructor paints which cells can be stood on and which block the view, joins the reachable
 * ones into nodes, then registers landmarks; each step needs the one before. Route tries a
 * straight line first, and otherwise goes down a field of step counts to the goal and straightens
 * the result. Fields outlive a call: a lasting one for each landmark and one scratch field for
 * other goals.
 */
#include "server/bots/Navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Checked.h"

namespace server {
namespace {

constexpr float kCell = 0.25f;
constexpr float kClearance = 0.3f;
// At a quarter unit to a cell this leaves four cells of rim that no floor covers. ConnectNodes
// looks at neighbouring cells without a bounds check and relies on that rim.
constexpr float kBorder = 1;
constexpr uint16_t kUnreached = std::numeric_limits<uint16_t>::max();
/// A route is straightened by looking this many cells further at a time.
constexpr int kLookAhead = 3;

} // namespace

Navigator::Navigator(Arena arena) : arena_(std::move(arena)) {
    engine::Rect bounds = arena_.floors.at(0);
    for (const auto& floor : arena_.floors) bounds = {glm::min(bounds.min, floor.min), glm::max(bounds.max, floor.max)};
    bounds = bounds.Grown(kBorder);
    origin_ = bounds.min;
    columns_ = static_cast<int>(std::ceil(bounds.Size().x / kCell));
    rows_ = static_cast<int>(std::ceil(bounds.Size().y / kCell));
    marks_.resize(columns_ * rows_);

    // Floors come first, because the obstacles and walls then cut their fattened shapes out of
    // them; a floor painted later would fill the holes again.
    for (const auto& floor : arena_.floors) Paint(floor, kStandable, true);
    for (const auto& obstacle : arena_.obstacles) Paint(obstacle.Grown(kClearance), kStandable, false);
    for (const auto& wall : arena_.walls) {
        Paint(wall.Grown(kClearance), kStandable, false);
        Paint(wall, kOpaque, true);
    }
    ConnectNodes();

    // Looking up a key creates an empty field, which is what marks a node as a landmark. Places
    // with the same nearest node share one field.
    for (const auto& station : arena_.stations) landmarks_[NearestNode(station.position)];
    for (const auto& prop : arena_.props) landmarks_[NearestNode(prop.position)];
    for (const Vec2& sight : arena_.sights) landmarks_[NearestNode(sight)];
}

void Navigator::Paint(const engine::Rect& area, Mark mark, bool set) {
    const int low = CellAt(area.min);
    const int high = CellAt(area.max);
    for (int row = low / columns_; row <= high / columns_; ++row) {
        for (int column = low % columns_; column <= high % columns_; ++column) {
            const int cell = row * columns_ + column;
            // A cell belongs to an area if its centre does, so a strip thinner than a cell can
            // fall between centres and leave no mark.
            if (area.Contains(CentreOf(cell))) marks_[cell] = set ? marks_[cell] | mark : marks_[cell] & ~mark;
        }
    }
}

void Navigator::ConnectNodes() {
    // The order matters: corner way 4 lies between sides 0 and 1, way 5 between 1 and 2, way 6
    // between 2 and 3, and way 7 between 3 and 0. The corner test below depends on it.
    const std::array offsets{1, columns_, -1, -columns_, 1 + columns_, columns_ - 1, -1 - columns_, 1 - columns_};
    nodeOfCell_.assign(marks_.size(), kNoNode);
    std::vector<int> cells{NearestCell(arena_.spawns.at(0), [&](int cell) { return marks_[cell] & kStandable; })};
    nodeOfCell_[cells[0]] = 0;
    // The list is both the queue of the search and its result. A node's number is its cell's index
    // here, so nodes_ must be filled in the same order.
    for (size_t i = 0; i < cells.size(); ++i) {
        for (int side = 0; side < 4; ++side) {
            const int next = cells[i] + offsets[side];
            if (!(marks_[next] & kStandable) || nodeOfCell_[next] != kNoNode) continue;
            nodeOfCell_[next] = engine::Count(cells);
            cells.push_back(next);
        }
    }
    for (const int cell : cells) {
        Node node{CentreOf(cell)};
        for (int way = 0; way < 8; ++way) {
            // A diagonal is allowed only if both sides next to it are nodes, as kNoNode is
            // negative. Otherwise a walker would clip the corner of something solid.
            const bool cutsCorner = way >= 4 && std::min(node.neighbours[way % 4], node.neighbours[(way + 1) % 4]) < 0;
            node.neighbours[way] = cutsCorner ? kNoNode : nodeOfCell_[cell + offsets[way]];
        }
        nodes_.push_back(node);
    }
}

/// A point outside the grid counts as on its rim, where nobody can stand.
int Navigator::CellAt(Vec2 point) const {
    const auto column = static_cast<int>(std::clamp((point.x - origin_.x) / kCell, 0.0f, columns_ - 1.0f));
    const auto row = static_cast<int>(std::clamp((point.y - origin_.y) / kCell, 0.0f, rows_ - 1.0f));
    return row * columns_ + column;
}

Vec2 Navigator::CentreOf(int cell) const {
    return origin_ + Vec2(cell % columns_ + 0.5f, cell / columns_ + 0.5f) * kCell;
}

// Searches growing squares around the point, with a reach of 0, 1, 3, 7 cells and so on, and
// returns the closest accepted cell of the first square that has one. It throws if the whole grid
// has none.
template <class Test>
int Navigator::NearestCell(Vec2 point, Test accepts) const {
    const int column = CellAt(point) % columns_;
    const int row = CellAt(point) / columns_;
    for (int reach = 0; reach < 2 * std::max(columns_, rows_); reach = 2 * reach + 1) {
        int best = -1;
        for (int y = std::max(0, row - reach); y <= std::min(rows_ - 1, row + reach); ++y) {
            for (int x = std::max(0, column - reach); x <= std::min(columns_ - 1, column + reach); ++x) {
                const int cell = y * columns_ + x;
                if (!accepts(cell)) continue;
                if (best < 0 || glm::distance(CentreOf(cell), point) < glm::distance(CentreOf(best), point))
                    best = cell;
            }
        }
        if (best >= 0) return best;
    }
    throw std::runtime_error("The map has no floor to stand on");
}

int Navigator::NearestNode(Vec2 point) const {
    return nodeOfCell_[NearestCell(point, [&](int cell) { return nodeOfCell_[cell] != kNoNode; })];
}

// Samples the line at both ends and at steps shorter than a cell: a length of 1 gives 5 steps of
// 0.2. The cap on the length bounds the work for points far outside the grid.
bool Navigator::LineHas(Vec2 from, Vec2 to, Mark mark, bool set) const {
    const float length = std::min(glm::distance(from, to), (columns_ + rows_) * kCell);
    const int steps = static_cast<int>(length / kCell) + 1;
    const Vec2 step = (to - from) / static_cast<float>(steps);
    Vec2 point = from;
    for (int i = 0; i <= steps; ++i, point += step) {
        if (((marks_[CellAt(point)] & mark) != 0) == set) return true;
    }
    return false;
}

bool Navigator::CanWalkStraight(Vec2 from, Vec2 to) const {
    return !LineHas(from, to, kStandable, false);
}

bool Navigator::InSight(Vec2 from, Vec2 to) const {
    return !LineHas(from, to, kOpaque, true);
}

// Counts steps outwards from the goal, breadth first and by the four sides. It can stop once
// `until` comes up in the queue, since every node nearer to the goal has its count by then.
void Navigator::Flood(Field& field, int goal, int until) const {
    field.assign(nodes_.size(), kUnreached);
    field[goal] = 0;
    std::vector<int> queue{goal};
    for (size_t i = 0; i < queue.size() && queue[i] != until; ++i) {
        const int node = queue[i];
        for (int side = 0; side < 4; ++side) {
            const int next = nodes_[node].neighbours[side];
            if (next == kNoNode || field[next] != kUnreached) continue;
            field[next] = field[node] + 1;
            queue.push_back(next);
        }
    }
}

// The scratch field is good only for the start it was flooded from, and the next call for an
// ordinary goal overwrites it, so the reference must not be kept.
const Navigator::Field& Navigator::FieldTo(int goal, int start) {
    const auto landmark = landmarks_.find(goal);
    if (landmark == landmarks_.end()) {
        Flood(scratch_, goal, start);
        return scratch_;
    }
    if (landmark->second.empty()) Flood(landmark->second, goal, kNoNode);
    return landmark->second;
}

std::vector<Vec2> Navigator::Route(Vec2 from, Vec2 to) {
    if (CanWalkStraight(from, to)) return {to};

    int node = NearestNode(from);
    const Field& field = FieldTo(NearestNode(to), node);
    std::vector<Vec2> cells{nodes_[node].centre};
    while (field[node] > 0) {
        // The loop keeps to the neighbours of the node it began with while `node` moves to the
        // lowest seen so far. From a count of 5, a side offers 4 but a corner may offer 3 and
        // wins.
        for (const int next : nodes_[node].neighbours) {
            if (next != kNoNode && field[next] < field[node]) node = next;
        }
        cells.push_back(nodes_[node].centre);
    }

    std::vector<Vec2> corners;
    const int last = engine::Count(cells) - 1;
    for (int reached = -1; reached < last;) {
        // Advancing by one cell at least guarantees progress even when no longer line is clear.
        // With ten cells in the open, `reached` goes 0, 3, 6, 9 and a single corner remains.
        ++reached;
        while (reached < last && CanWalkStraight(from, cells[std::min(reached + kLookAhead, last)])) {
            reached = std::min(reached + kLookAhead, last);
        }
        from = corners.emplace_back(cells[reached]);
    }
    std::ranges::reverse(corners);
    return corners;
}

} // namespace server
