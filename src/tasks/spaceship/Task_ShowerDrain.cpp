/*
 * Lets the player drag pieces away from a point one at a time, hides each that is dropped far
 * enough off, and completes when all are cleared.
 */
#include "tasks/spaceship/Task_ShowerDrain.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "tasks/pieces/DragPiece.h"

namespace {

constexpr float kClearDistance = 200;

} // namespace

void Task_ShowerDrain::OnInit() {
    selGarbage = nullptr;
    clearNum = 0;
    poofAnim->Object().SetActive(false);
    for (const auto& garbage : garbages) garbage->GoHome();
}

void Task_ShowerDrain::OnPointerDownItem(int id) {
    // A piece dropped too near stays selected, so it is let go here before the next grab.
    if (selGarbage) selGarbage->LetGo();
    selGarbage = garbages.at(id);
    selGarbage->Grab();
}

void Task_ShowerDrain::OnDrop() {
    SceneObject& garbage = selGarbage->Object();
    garbage.SetLocalScale(1);
    if (glm::distance(garbage.LocalPosition(), grainPoint) < kClearDistance) return;

    // Clears the selection too, so the next press has no old piece to release.
    std::exchange(selGarbage, nullptr)->LetGo();
    garbage.SetActive(false);
    poofAnim->Object().SetLocalPosition(garbage.LocalPosition());
    poofAnim->Object().SetActive(true);
    poofAnim->Play("poof");
    engine::Audio::Play("task/poof");
    if (++clearNum == garbages.size()) OnComplete(true);
}
