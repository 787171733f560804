#pragma once

#include <vector>

#include "core/util/FloatRange.h"
#include "tasks/planet/PlanetPanel.h"

class EventData;

class RadioWaveBehaviour;

/// Turn the dial until the signal is clean. Until somebody does, the map and the cameras are out.
class FixRadio final : public PlanetPanel {
public:
    void OnInit() override;
    void Reset(std::shared_ptr<MissionCell> missionCell) override;
    void MissionSuccess() override;
    void ActiveMission() override { SetJammed(true); }

    void OnDragRotateHandle(const PointerEvent& event);
    /// Degrees anticlockwise from straight up.
    void SetValue(float angle);
    void CheckComplete();

    Ref<RadioWaveBehaviour> actualSignal;
    FloatRange DialRange{-110, 110};
    Ref<EventData> rotateHandle;
    Ref<Image> redPointImg, greenPointImg;
    Ref<Image> strength; ///< Tells the player whether a turn went the right way.
    Ref<AudioSource> hiss;

    Ref<SceneObject> commsDisabled;
    std::vector<Ref<SceneObject>> map_grey; ///< Over each map's plan.
    std::vector<Ref<SceneObject>> monitoringImage;

private:
    bool IsTuned() const;
    void SetJammed(bool jammed);

    float targetAngle = 0;
};

void BuildFixRadio(Node parent, MissionType type);
