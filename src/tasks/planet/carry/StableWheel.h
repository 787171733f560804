#pragma once

#include "tasks/planet/PlanetPanel.h"

class EventData;

/// Drag the drifting sight back to the middle of the scope, and let go.
class StableWheel final : public PlanetPanel {
public:
    void OnInit() override;
    void Reset(std::shared_ptr<MissionCell>) override { RandomSet(); }

    void RandomSet();
    void OnDragWheel(const PointerEvent& event);
    void OnDragOver() { CheckComplete(); }
    void OnClickBg(const PointerEvent& event) { OnDragWheel(event); }
    void LimitPos();
    void CheckComplete();

    Ref<EventData> wheel, center;
    float radius = 0;

private:
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
};

void BuildStableWheel(Node parent, MissionType type);
