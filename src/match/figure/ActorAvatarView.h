#pragma once

#include <memory>

#include "app/global/GameEnums.h"
#include "core/Prelude.h"
#include "match/figure/FigureArt.h"

/// A dressed player on a screen. It fits itself into its rectangle, whatever the size; `BuildActorAvatar` makes one.
class ActorAvatarView : public Component {
public:
    /// A row of a cosmetics table; none takes that item off.
    using Item = std::shared_ptr<const BaseEquipmentData>;

    void UpdateView(const Item& skin, const Item& hat, const Item& pet);
    void UpdateView(const Item& data, EquipType type);
    void UpdateView(const ActorLook& look);
    /// Also repaints a hat or pet that takes its wearer's colours.
    void SetColor(int idx);
    void SetSpecies(Species species);
    void SetGhost(bool ghost);

    Ref<Image> bodyImg, feetImg, eyesImg, beakImg, hatImg, skinImg;
    Ref<Image> petImg, petShadowImg; ///< Optional.
    int colorIdx = 0;

    Ref<SceneObject> stage; ///< Holds the pictures at their own size, with the figure's feet at its origin.
    engine::Rect shownArea; ///< The part of the stage that is fitted into the rectangle.

private:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
    void Repaint();
    void ShowBird();

    Item hat_, pet_;
    Species species_ = Species::Goose;
    bool ghost_ = false;
};
