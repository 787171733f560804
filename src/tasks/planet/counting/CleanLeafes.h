#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

namespace engine {
class Body;
class Collider;
} // namespace engine

/// Lead the seven leaves that float in the air duct into the vacuum's mouth.
class CleanLeafes final : public PlanetPanel {
public:
    static constexpr int kLeaves = 7;

    void OnSetup() override;
    void OnInit() override;
    void OnPointDownLeaf(int num);
    void OnPointUpLeaf();
    void OnDrag(const PointerEvent& event);
    void OnInMouth(engine::Collider& other);

    std::vector<Ref<engine::Body>> leafRigidbod;
    std::vector<Ref<SceneObject>> lights;
    Ref<Animator> leftAnimator, rightAnimator;
    int curStep = 0;

private:
    void OnDisable() override { SetSucking(false); }
    void SetSucking(bool on);

    /// For each leaf, the point at which the draught catches it.
    std::vector<Vec2> vectorNum;
    /// While set, the mouth takes no leaf but `log`.
    bool judge = false;
    int log = 0;
};

void BuildCleanLeafes(Node parent, MissionType type);
