#pragma once

#include <array>
#include <vector>

#include "engine/resources/Sprite.h"
#include "tasks/planet/PlanetPanel.h"

/// Pan the sky until the wanted sight is in the reticle, and keep it there.
class TelescopeSearchAlien final : public PlanetPanel {
public:
    /// For each sight, the anchored position of the sky that puts it in the reticle.
    static constexpr std::array<Vec2, 7> targetVectors{
        {{-1092, 706}, {-1584, 1384}, {-1106, 1692}, {-438, 1495}, {-1566, 314}, {-463, 1023}, {-661, 319}}};

    Ref<UiRect> bgTarget;
    Ref<Image> reticle;
    Ref<Image> exposure;     ///< Fills while the sight is held.
    Ref<SceneObject> needle; ///< Points the way while the sight is far off.
    std::vector<engine::SpritePtr> targetImages;
    Ref<Image> target;

private:
    static constexpr float kHoldSeconds = 1.5f;

    void OnEnable() override;
    void Update() override;

    Vec2 targetPos{};
    bool isFinished = false;
    float timer = kHoldSeconds;
};

void BuildTelescopeSearchAlien(Node parent, MissionType type);
