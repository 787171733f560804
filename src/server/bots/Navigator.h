#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "server/match/Arena.h"

namespace server {

/// Finds the way through an arena, on a grid of the places where feet can stand. Doors count as open.
class Navigator {
public:
    explicit Navigator(Arena arena);

    const Arena& GetArena() const { return arena_; }

    /// The corners of a walk to `to`, or to the nearest place that can be reached, last corner first.
    std::vector<Vec2> Route(Vec2 from, Vec2 to);
    bool CanWalkStraight(Vec2 from, Vec2 to) const;
    bool InSight(Vec2 from, Vec2 to) const;

private:
    static constexpr int kNoNode = -1;
    enum Mark : uint8_t { kStandable = 1, kOpaque = 2 };

    /// A cell that can be reached from the spawn points.
    struct Node {
        Vec2 centre;
        std::array<int, 8> neighbours; ///< The four sides, then the four corners.
    };
    /// For each node, the steps to a goal.
    using Field = std::vector<uint16_t>;

    void Paint(const engine::Rect& area, Mark mark, bool set);
    void ConnectNodes();
    int CellAt(Vec2 point) const;
    Vec2 CentreOf(int cell) const;
    template <class Test>
    int NearestCell(Vec2 point, Test accepts) const;
    int NearestNode(Vec2 point) const;
    bool LineHas(Vec2 from, Vec2 to, Mark mark, bool set) const;
    void Flood(Field& field, int goal, int until) const;
    const Field& FieldTo(int goal, int start);

    Arena arena_;
    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> marks_;
    std::vector<int> nodeOfCell_;
    std::vector<Node> nodes_;
    std::map<int, Field> landmarks_; ///< By goal node; each is filled when it is first asked for.
    Field scratch_;
};

} // namespace server
