/*
 * Lets a picture be carried by the first touch. `Grab` and `LetGo` switch the held state, and
 * `Update` moves a held piece and reports each move and the release through signals.
 */
#include "tasks/pieces/DragPiece.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"

using namespace engine;

void CarryTo(SceneObject& piece, Vec2 screenPoint) {
    const auto parent = piece.Parent()->Get<UiRect>();
    const Rect bounds = parent->LocalBounds();
    // Clamps the piece's origin, not its edges, so a piece may overhang its parent by part of its
    // size.
    piece.SetLocalPosition(glm::clamp(parent->ToLocal(screenPoint), bounds.min, bounds.max));
}

void DragPiece::Grab() {
    Audio::Play("task/grab");
    Object().SetAsLastSibling();
    SetHeld(true);
}

void DragPiece::LetGo() {
    SetHeld(false);
}

void DragPiece::GoHome() {
    Object().SetActive(true);
    Object().SetLocalPosition(home_);
    LetGo();
}

Ref<Image> DragPiece::Picture() const {
    return Object().Get<Image>();
}

void DragPiece::Awake() {
    // `GoHome` returns here, so a piece has to be in place before it wakes.
    home_ = Object().LocalPosition();
}

void DragPiece::Update() {
    const auto touch = Input::FirstTouch();
    if (!held_ || !touch) return;

    if (touch->delta != Vec2{} && touch->phase != TouchPhase::Began) {
        CarryTo(Object(), touch->position);
        moved.Emit();
    }
    if (touch->phase != TouchPhase::Ended) return;
    // Comes before the signal, so a handler of `dropped` finds the piece released and may grab it
    // again or send it home.
    if (!sticks) LetGo();
    dropped.Emit();
}

void DragPiece::SetHeld(bool held) {
    held_ = held;
    Picture()->catchesPointer = !held;
    Picture()->SetAlpha(held ? heldAlpha : 1);
    Object().SetLocalScale(held ? heldScale : 1);
}
