#pragma once

#include "tasks/framework/BaseMission.h"

class HoldLever;

/// Hold the lever to unlock the chute, then hold the button to blow the rubbish out.
class Task_GarbageChute final : public BaseMission {
public:
    void OnInit() override;
    void OnTouchOnOffDown();
    void OnTouchOnOffUp();
    void OnTouchBtnDown();
    void OnTouchBtnUp() { wind->SetActive(false); }
    /// After the lever has moved.
    void ShowLock();

    Ref<HoldLever> lever;
    Ref<Label> EngineDesc;
    Ref<SceneObject> LightIcon; ///< Mirrored once unlocked.
    Ref<Button> windBtn;
    Ref<SceneObject> wind;
    Ref<SceneObject> Trash;

private:
    void Update() override;
    void Fall();

    float windTime = 0;
    float speed = 0;  ///< How far the rubbish has fallen.
    float aSpeed = 0; ///< For how long.
    bool isCleaning = false;
};

void BuildGarbageChute(Node parent, MissionType type);
