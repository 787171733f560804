#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

/// Flip each switch until its lamp lights.
class Task_FixLights final : public BaseMission {
public:
    void OnSetup() override;
    void OnInit() override;
    void OnPointerSwitch(int id);

    // One of each for every circuit.
    std::vector<Ref<Image>> lightLEDs;
    std::vector<Ref<Image>> ImgONOFFs;
    std::vector<Ref<Image>> charges;

private:
    void ShowLamp(int id);

    std::vector<int> lightStatus; ///< A flip takes it towards 1, and from there back to 0, where the lamp is lit.
    std::vector<bool> ONOFFStatus;
};

void BuildFixLights(Node parent, MissionType type);
