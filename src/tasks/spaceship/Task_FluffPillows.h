#pragma once

#include "tasks/framework/BaseMission.h"

/// Tap the pillow until it is plump.
class Task_FluffPillows final : public BaseMission {
public:
    void OnInit() override;
    void OnPointerClick();

    Ref<Animator> fluffAnim; ///< On the pillow, whose parent swells with the taps.
    Ref<Image> progress;
    int FluffSucTimes = 30;

private:
    void ShowPlumpness();

    int clickTimes = 0;
};

void BuildFluffPillows(Node parent, MissionType type);
