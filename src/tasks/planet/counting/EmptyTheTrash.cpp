/*
 * Empties a bin when the player pulls a lever down. Update turns the pointer into a gesture: a
 * press gives Touch, moving past the threshold gives Add, and a release returns to Null. A
 * downward pull opens the floor, and OnPieceFallen counts the pieces until the task finishes.
 * OnDisable puts the bin back as it was.
 */
#include "tasks/planet/counting/EmptyTheTrash.h"

#include "core/bus/MsgFacade.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "match/actor/Actor.h"
#include "net/battle/BattleServer.h"

using namespace engine;

namespace {

/// In layout units: a twentieth of the screen's width.
constexpr float fingerActionSensitivity = 0.05f * Canvas::kLayoutSize.x;
// Positions to move to, not distances: the handle goes to -65 whatever its rest height.
constexpr Vec2 kBarsPulled{0, -30};
constexpr Vec2 kHandlePulled{0, -65};

} // namespace

void EmptyTheTrash::OnSetup() {
    // Saved before anything moves, since SetOpen(false) and OnDisable restore these.
    barsTransform = leverBars->AnchoredPosition();
    handleTransform = leverHandle->AnchoredPosition();
    for (const auto& piece : rubbish) rubbishTransform.push_back(piece->Object().LocalPosition());
}

void EmptyTheTrash::OnPieceFallen() {
    if (++curStep != kPieces) return;
    Finish();
    // A Killer finishes the task too, but sends no animation messages.
    if (Actor::LocalIs(ActorType::Killer)) return;
    MsgFacade::SendMsg(MsgType::PlayAnimator);
    if (BattleServer::ins) BattleServer::ins->SendAnimator();
}

void EmptyTheTrash::Update() {
    if (Input::WasPointerPressed() && fingerTouchState == FingerState::Null) {
        fingerTouchState = FingerState::Touch;
        fingerBeginY = Input::PointerPosition().y;
        Audio::Play("task/ratchet");
    }
    if (fingerTouchState == FingerState::Touch) FollowFinger();
    if (!Input::WasPointerReleased() || fingerTouchState == FingerState::Null) return;
    fingerTouchState = FingerState::Null;
    Audio::Play("task/lever");
}

void EmptyTheTrash::OnDisable() {
    // The pieces return to the bin, so the count must start over too.
    curStep = 0;
    fingerTouchState = FingerState::Null;
    SetOpen(false);
    for (size_t i = 0; i < rubbish.size(); ++i) {
        rubbish[i]->Object().SetLocalPosition(rubbishTransform.at(i));
        // Without this a piece put back would carry on with its old fall and spin.
        rubbish[i]->SetVelocity({});
        rubbish[i]->SetSpin(0);
    }
}

void EmptyTheTrash::FollowFinger() {
    // Screen pixels become layout units: at a scale of 2, 60 pixels down is -30.
    const float fingerSegmentY = (Input::PointerPosition().y - fingerBeginY) / Canvas::ScaleFactor();
    if (std::abs(fingerSegmentY) <= fingerActionSensitivity) return;
    // Set for an upward drag as well, which uses up the gesture until the next press.
    fingerTouchState = FingerState::Add;
    if (fingerSegmentY > 0) return;
    Audio::Play("task/rattle");
    SetOpen(true);
}

void EmptyTheTrash::SetOpen(bool open) {
    boxCollider->Object().SetActive(!open);
    leverBars->SetAnchoredPosition(open ? kBarsPulled : barsTransform);
    leverHandle->SetAnchoredPosition(open ? kHandlePulled : handleTransform);
}
