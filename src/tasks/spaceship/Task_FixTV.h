#pragma once

#include "tasks/framework/BaseMission.h"

/// An aerial that points at the pointer while it is pressed. Its picture points up; angles are from the x axis.
class AntennaDrag : public Component {
public:
    void OnDrag(const PointerEvent& event);
    /// From 0 to 360.
    float Angle() const;

    float angleDef = 45; ///< The picture's turn at each opening.
    float minAngle = 0;
    float maxAngle = 225;
    Signal<> dragEvent;

private:
    void OnEnable() override { Object().SetLocalAngle(angleDef); }
};

/// Turn both aerials until the picture clears.
class Task_FixTV final : public BaseMission {
public:
    void OnSetup() override;
    void OnInit() override;
    void OnAntennaChange();

    Ref<AntennaDrag> antennaDragL, antennaDragR;
    Ref<Image> meterL, meterR; ///< How well each is aligned.
    Ref<Image> noise;
    Ref<AudioSource> hiss;

private:
    void ShowReception(float alignL, float alignR);

    float rightAngleL = 0;
    float rightAngleR = 0;
};

void BuildFixTV(Node parent, MissionType type);
