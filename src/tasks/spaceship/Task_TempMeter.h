#pragma once

#include "tasks/framework/BaseMission.h"

/// Hold the arrows until the reading equals the target, then confirm.
class Task_TempMeter final : public BaseMission {
public:
    static constexpr int kRaise = 0, kLower = 1;

    void OnInit() override;
    void OnPointerDown(int id) { direction_ = id == kRaise ? 1 : -1; }
    void OnPointerUp(int /*id*/) { direction_ = 0; }
    void OnPointerClick();

    Ref<Label> targetTemp;
    Ref<Label> tempDisplay;
    Ref<Slider> tempPrecent;

private:
    void Update() override;
    void ShowReading();

    int rightV = 125;
    int currentV = 0;
    int direction_ = 0;
    // These two run on from one hold, and one opening, to the next.
    float times = 0;
    bool isStartPress = false;
};

void BuildTempMeter(Node parent, MissionType type);
