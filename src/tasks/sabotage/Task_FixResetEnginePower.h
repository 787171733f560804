#pragma once

#include "tasks/framework/BaseMission.h"

class HoldLever;

/// Hold the lever down to cut the runaway engine's power.
class Task_FixResetEnginePower final : public BaseMission {
public:
    void OnInit() override;
    void OnPointerDown();
    void OnPointerUp();
    void OnLeverLocked();

    Ref<HoldLever> lever;
    Ref<Label> EngineDesc;
    Ref<SceneObject> sparks;

private:
    void ShowFault(bool faulty);
};

void BuildFixResetEnginePower(Node parent, MissionType type);
