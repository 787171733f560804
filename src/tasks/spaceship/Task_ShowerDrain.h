/*
 * Declares the mission that tracks the piece in hand and the number already cleared.
 */
#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

class DragPiece;

/// Pull everything well clear of the drain.
class Task_ShowerDrain final : public BaseMission {
public:
    void OnInit() override;
    void OnPointerDownItem(int id);
    void OnDrop();

    std::vector<Ref<DragPiece>> garbages;
    // Centre of the circle to leave, in the pieces' local coordinates.
    Vec2 grainPoint{};
    Ref<Animator> poofAnim;

private:
    Ref<DragPiece> selGarbage;
    size_t clearNum = 0;
};

void BuildShowerDrain(Node parent, MissionType type);
