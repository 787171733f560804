/*
 * Declares a shared wiping mission and three variants of it. The base keeps the counts and the
 * rule for finishing, while the variants expose handlers that forward a stain's number to it.
 */
#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "tasks/framework/BaseMission.h"

class DragPiece;

/// Drag the cloth over every stain three times.
class WipingPanel : public BaseMission {
public:
    void OnInit() override;
    void OnPointerDownItem();

    // The index is the id given to Wipe. OnInit sizes the counts from this list, so it must be
    // filled before then.
    std::vector<Ref<Image>> stains;
    Ref<DragPiece> cloth;

protected:
    void Wipe(int id);

private:
    std::vector<int> dirtys; ///< The wipes that each stain has had.
};

class Task_CleanDishes final : public WipingPanel {
public:
    void OnDirtyExit(int id) { Wipe(id); }
};

class Task_CleanManifolds final : public WipingPanel {
public:
    void OnDirtyEnter(int id) { Wipe(id); }
};

class Task_CleanPoolBalls final : public WipingPanel {
public:
    void OnInit() override;
    void OnTouchBallExit(int id) { Wipe(id); }

    // Must hold at least one picture before OnInit picks from it.
    std::vector<engine::SpritePtr> dirtyImgs;
};

void BuildCleanDishes(Node parent, MissionType type);
void BuildCleanManifolds(Node parent, MissionType type);
void BuildCleanPoolBalls(Node parent, MissionType type);
