#pragma once

#include <string>

#include "tasks/framework/BaseMission.h"

/// A duck's task: key in the four digits of the note, to wire one sabotage to the console.
class Task_SabotageWatch final : public BaseMission {
public:
    void OnInit() override;
    void OnClickNum(int num);
    void LightOnOff();

    Ref<Label> showNumTxt;
    Ref<Label> targetNumTxt;
    Ref<SceneObject> lightObj;

private:
    void OnDisable() override { CancelCall(&Task_SabotageWatch::LightOnOff); }

    std::string tempStr;
    bool isOn = true;
};

void BuildSabotageWatch(Node parent, MissionType type);
