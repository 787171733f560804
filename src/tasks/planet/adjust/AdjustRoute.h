#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

class EventData;

/// Drag the shuttle along its course, one leg at a time. The legs flown are kept for the match.
class AdjustRoute final : public PlanetPanel {
public:
    void OnInit() override;
    void Reset(std::shared_ptr<MissionCell> missionCell) override;

    void ResetBoat();
    void OnStartDrag();
    void OnDragBoat(const PointerEvent& event);
    void OnDragOver();
    void CheckCopmpete();

    Ref<EventData> boat;
    std::vector<Vec2> point;
    std::vector<Ref<Image>> line; ///< One for each leg.

private:
    bool HasNext() const;
    Vec2 Leg() const { return point.at(curPoint + 1) - point.at(curPoint); }

    int curPoint = 0;
    bool isDragging = false;
};

void BuildAdjustRoute(Node parent, MissionType type);
