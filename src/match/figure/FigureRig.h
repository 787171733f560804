#pragma once

#include "core/Prelude.h"
#include "engine/animation/AnimatorController.h"
#include "match/figure/FigureArt.h"

/// One moment of the figure's animation. Lengths are units, measured from its stance.
struct FigurePose {
    float lift = 0;     ///< Of the whole figure.
    Vec2 stretch{1, 1}; ///< Of the whole figure, about its feet.
    float bob = 0;      ///< Of everything above the feet.
    float lean = 0;     ///< Of the same, in degrees; positive is backwards.
    int step = -1;      ///< The frame of the walking feet; -1 stands.
    bool eyesShut = false;
    bool ghost = false;
};

/// The moving parts of a figure in the world. Skin and hat hang on the torso, so they need no frames of their own.
class FigureRig : public Component {
public:
    static constexpr int kStepFrames = 8;

    /// For an animator on the rig's object. It reads the bools "Move" and "Ghost" and the triggers "Invent", "Outvent",
    /// "SpawnIn" and "Kill".
    static engine::AnimatorControllerPtr Controller();

    void SetSpecies(Species species);
    void Show(const FigurePose& pose);

    Ref<SpriteRenderer> feet, torso, eyes, beak, shadow;

private:
    void PaintTorso(bool ghost);

    engine::Material livingPaint_, ghostPaint_; ///< The torso's, as the figure's view last set it, and paled.
    engine::SpritePtr standing_, living_, ghostly_, eyesOpen_, eyesShut_;
    std::vector<engine::SpritePtr> steps_;
    FigurePose pose_;
};
