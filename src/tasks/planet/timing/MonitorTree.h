#pragma once

#include <array>
#include <vector>

#include "tasks/planet/PlanetPanel.h"

/// Set the four things that a tree needs to their marks.
class MonitorTree final : public PlanetPanel {
public:
    static constexpr std::array targetsValue{0.2f, 0.85f, 0.0f, 0.72f};

    void CheckValue(int index, const Slider& slider);
    void AllValueCorrect();

    std::vector<Ref<Slider>> sliders;
    std::vector<Ref<Image>> targetImage;
    /// One opens on the tree for each slider that is right.
    std::vector<Ref<SceneObject>> blossoms;
    Ref<AudioSource> audioSource;

private:
    void Start() override;
    void Update() override;

    std::array<bool, targetsValue.size()> isOk{};
    bool isFinished = false;
};

void BuildMonitorTree(Node parent, MissionType type);
