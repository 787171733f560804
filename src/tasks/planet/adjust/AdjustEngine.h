#pragma once

#include "tasks/planet/PlanetPanel.h"

class EventData;

/// Swing the engine level with its trim lever, and let go.
class AdjustEngine final : public PlanetPanel {
public:
    void OnInit() override;
    void MissionComplete() override;

    void SetAngle(float angle);
    void OnAjust(const PointerEvent& event);
    void OnAdjustOver();

    Ref<EventData> rotateHandle;
    float maxangle = 40;
    Ref<SceneObject> rotateParent; ///< The lever. It points left from its pivot.
    Ref<SceneObject> cardTrans;    ///< The engine.
    Ref<Image> middleLine;
    Ref<SceneObject> topLine, downLine;

private:
    bool IsLevel() const;

    float curAngle = 0;
};

void BuildAdjustEngine(Node parent, MissionType type);
