#pragma once

#include "tasks/planet/PlanetPanel.h"

/// Stay in the scanner for ten seconds while it types out what it finds.
class MedScan final : public PlanetPanel {
public:
    Routine ShowText(int strLength);
    Routine Timer();

    Ref<Label> text_Top;  ///< The read-out.
    Ref<Label> text_Bot2; ///< The countdown.
    Ref<Slider> _slider;
    Ref<AudioSource> audioSource; ///< The typing.
    Ref<Image> patient;

private:
    void OnEnable() override;
    void Update() override;

    float num = 0;
    bool isEnd = false;
};

void BuildMedScan(Node parent, MissionType type);
