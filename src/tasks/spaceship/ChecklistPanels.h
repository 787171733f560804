#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

/// Tap every field once, to put its mark there.
class ChecklistPanel : public BaseMission {
public:
    void OnInit() override;

    std::vector<Ref<SceneObject>> signs;

protected:
    /// True when this mark was the last one missing.
    bool Sign(int id);

private:
    size_t signTimes = 0;
};

class Task_MedicalReport final : public ChecklistPanel {
public:
    void OnInit() override;
    void OnPointerClick(int id);

    Ref<Image> signature;
};

class Task_ReactorStatusCheck final : public ChecklistPanel {
public:
    void OnPointerClick(int id);
};

class Task_SubmitDailyReport final : public ChecklistPanel {
public:
    void OnInit() override;
    void OnPointerDown(int id);
    void OnClickBtn() { OnComplete(true); }

    Ref<Button> submitBtn;
};

void BuildMedicalReport(Node parent, MissionType type);
void BuildReactorStatusCheck(Node parent, MissionType type);
void BuildSubmitDailyReport(Node parent, MissionType type);
