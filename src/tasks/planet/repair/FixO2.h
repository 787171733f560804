#pragma once

#include "tasks/planet/PlanetPanel.h"

/// Key in the code from the note. Each client draws its own, once a match, and what was keyed in stays.
class FixO2 final : public PlanetPanel {
public:
    void Reset(std::shared_ptr<MissionCell> missionCell) override;

    void ResetCode() { SetInput(0); }
    void OnClickNum(int num);
    void CheckRight();
    void OnClick(SceneObject& go);

    Ref<Label> dodayCodeTxt;
    Ref<Label> txt;

private:
    void SetInput(int32_t input);

    int32_t code = 0;
    int32_t inputCode = 0;
};

void BuildFixO2(Node parent, MissionType type);
