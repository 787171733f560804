#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "tasks/planet/PlanetPanel.h"
#include "tasks/planet/carry/SlottedPiece.h"

/// Take the pass out, turn it over and lay it on the scanner.
class CheckBoardingPass final : public PlanetPanel {
public:
    void OnInit() override;

    void BeginGame();
    void FlipCard();
    void TheMissionComplete();

    Ref<Image> detection;
    engine::SpritePtr progressScreen, redScreen, greenScreen;
    Ref<Image> card; ///< Its children are what is printed on its front.
    engine::SpritePtr frontCard, backCard;
    Ref<SceneObject> beginGameBtn, flipCardBtn;
    Ref<Label> playerNameTxt;
    Ref<Image> playerHeadImg;
    std::vector<engine::SpritePtr> headImgs;
    Ref<SceneObject> dragCue;

private:
    void ShowSide(bool front);
};

/// The pass. It moves once it has been turned over, and springs back from a miss.
class MoveBoardingPass final : public SlottedPiece {
public:
    void ReturnToRest();

    Ref<CheckBoardingPass> checkBoarding;
    Vec2 restPosition{};
    bool allowMove = false;

private:
    bool CanMove() const override { return allowMove && !isFinished; }
    void OnMoved() override;
    void OnPlaced() override { checkBoarding->TheMissionComplete(); }
    void OnMissed() override { ReturnToRest(); }
};

void BuildCheckBoardingPass(Node parent, MissionType type);
