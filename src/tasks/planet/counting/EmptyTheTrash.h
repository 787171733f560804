#pragma once

#include <vector>

#include "tasks/planet/PlanetPanel.h"

namespace engine {
class Body;
class Collider;
} // namespace engine

/// Pull the lever down and keep it there until all the rubbish has dropped out of the bin.
class EmptyTheTrash final : public PlanetPanel {
public:
    static constexpr int kPieces = 22;

    void OnSetup() override;
    void OnPointUp() { SetOpen(false); }
    /// A piece has reached the chute.
    void OnPieceFallen();

    Ref<UiRect> leverBars, leverHandle;
    /// The bin's floor, with its picture.
    Ref<engine::Collider> boxCollider;
    std::vector<Ref<engine::Body>> rubbish;
    int curStep = 0;

private:
    enum class FingerState { Null, Touch, Add };

    void Update() override;
    void OnDisable() override;

    void FollowFinger();
    void SetOpen(bool open);

    Vec2 barsTransform{}, handleTransform{};
    std::vector<Vec2> rubbishTransform;
    FingerState fingerTouchState = FingerState::Null;
    float fingerBeginY = 0;
};

void BuildEmptyTheTrash(Node parent, MissionType type);
