/*
 * Drags a piece to a slot and tells the subclass how it ended. A drag begins in Lift, which asks
 * CanMove; moves go to Follow and the release to Drop, which calls OnPlaced or OnMissed. Nearness
 * is judged against `distance`, first set in Awake from where the piece then lies.
 */
#include "tasks/planet/carry/SlottedPiece.h"

#include "core/kit/Node.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

void SlottedPiece::Awake() {
    // A slot 300 units away with ratio 0.1 accepts drops within 30.
    distance = DistanceToSlot() * ratio;
    piece = Object().Add<DragPiece>();
    piece->heldScale = 1.06f;
    piece->moved.Add(this, &SlottedPiece::Follow);
    piece->dropped.Add(this, &SlottedPiece::Drop);
    Node(Object()).Pointer()->onBeginDrag.Add(this, &SlottedPiece::Lift);
}

void SlottedPiece::OnDisable() {
    piece->LetGo();
}

float SlottedPiece::DistanceToSlot() const {
    return glm::distance(Object().LocalPosition(), targetTransform->LocalPosition());
}

void SlottedPiece::Lift() {
    if (!CanMove()) return;
    // A slide still running would pull against the drag.
    Tween::KillAll(Object());
    piece->Grab();
}

void SlottedPiece::Follow() {
    const bool wasNear = std::exchange(near_, IsNearSlot());
    if (near_) Object().SetLocalPosition(targetTransform->LocalPosition());
    if (near_ && !wasNear) Audio::Play("task/click");
    OnMoved();
}

void SlottedPiece::Drop() {
    if (!IsNearSlot()) {
        Audio::Play("task/drop");
        return OnMissed();
    }
    // Set before OnPlaced, so that CanMove already refuses another lift.
    isFinished = true;
    Object().SetLocalPosition(targetTransform->LocalPosition());
    Audio::Play("task/plug");
    Effects::Burst(Object());
    OnPlaced();
}
