/*
 * Declares the mission that pairs a row of levers with a row of lamps.
 */
#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

class HoldLever;

/// Hold each lever until its lamp lights.
class Task_TestAirLockDoor final : public BaseMission {
public:
    void OnInit() override;
    void OnPointerDown(int id);
    void OnPointerUp(int id);
    void OnLeverLocked(int id);

    std::vector<Ref<HoldLever>> levers;
    // Lamp i belongs to lever i, so both lists need the same length.
    std::vector<Ref<Image>> LEDImg;
};

void BuildTestAirLockDoor(Node parent, MissionType type);
