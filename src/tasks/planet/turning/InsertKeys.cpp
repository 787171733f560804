/*
 * Carries a loose key to the lock and then turns a second key that waits there. Both are MoveKey,
 * and isEnter decides which part an object plays. Letting go near the lock makes Insert swap the
 * loose key for the one in the lock; letting go after a quarter turn makes Unlock report to
 * InsertKeys, which finishes.
 */
#include "tasks/planet/turning/InsertKeys.h"

#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "tasks/pieces/DragPiece.h"

using namespace engine;

namespace {

constexpr float kLockRadius = 30;

} // namespace

void MoveKey::OnBeginDrag() {
    if (isFinished) return;
    Audio::Play("task/grab");
    Object().SetAsLastSibling();
}

void MoveKey::OnDrag(const PointerEvent& event) {
    if (isFinished) return;
    if (isEnter) return Turn(event.position, 0);
    CarryTo(Object(), event.position);
}

void MoveKey::OnEndDrag() {
    // Comes first so that the next drag takes a fresh starting point. The angle reached is kept,
    // so the turn can be made in several drags.
    EndGesture();
    if (isFinished) return;
    if (isEnter && m_RoundValue >= kClockwiseLimit) return Unlock();
    if (!isEnter && IsAtLock()) Insert();
}

void MoveKey::Start() {
    if (isEnter) Audio::Play("task/plug");
}

void MoveKey::Update() {
    // Only the loose key is given a childKey, so the key in the lock must not get past here.
    if (isEnter) return;
    Object().Get<Image>()->SetAlpha(IsAtLock() ? 0 : 1);
    childKey->SetActive(IsAtLock());
}

bool MoveKey::IsAtLock() const {
    // Local positions can be compared only because the loose key and the lock share a parent.
    return glm::distance(Object().LocalPosition(), targetPos->LocalPosition()) <= kLockRadius;
}

void MoveKey::ShowInLock(std::string_view part, bool shown) const {
    targetPos->FindChild(part)->SetActive(shown);
}

void MoveKey::Insert() {
    ShowInLock("target", false);
    ShowInLock("enter", true);
    ShowInLock("key", true);
    childKey->SetActive(false);
    Object().SetActive(false);
}

void MoveKey::Unlock() {
    isFinished = true;
    ShowInLock("end", true);
    ShowInLock("enter", false);
    Audio::Play("task/unlock");
    Object().GetInParents<InsertKeys>()->TheMissionComplete();
}

void InsertKeys::TheMissionComplete() {
    Log::Info("插钥匙任务完成");
    Finish();
}
