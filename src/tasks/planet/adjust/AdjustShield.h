#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "tasks/planet/PlanetPanel.h"

/// Switch every shield on. Which are on is drawn once a match; the first never is.
class AdjustShield : public PlanetPanel {
public:
    void Reset(std::shared_ptr<MissionCell>) override { RandomSet(); }

    void RandomSet();
    void OnClick(int id);
    void CheckComplete();

    std::vector<Ref<Image>> shieldImgs;

private:
    virtual void ShowShield(Image& shield, bool on) const;

    std::vector<bool> shieldStates;
};

/// The same with two pictures in place of two colours.
class AdjustShield_Alt final : public AdjustShield {
public:
    std::vector<engine::SpritePtr> color; ///< Off, then on.

private:
    void ShowShield(Image& shield, bool on) const override;
};

void BuildAdjustShield(Node parent, MissionType type);
void BuildAdjustShieldAlt(Node parent, MissionType type);
