/*
 * Sets leaves adrift and counts them as they reach the mouth. Pressing a leaf records it in `log`
 * and switches the fans and lamps on, dragging steers that leaf by its velocity, and OnInMouth
 * removes it. The seventh leaf finishes the task.
 */
#include "tasks/planet/counting/CleanLeafes.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/PointerTarget.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr Vec2 vector2Types[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Vec2 kDraught{5, 5};
constexpr float kTorques[] = {-600, 2000};
constexpr float kChaseSpeed = 150;

} // namespace

void CleanLeafes::OnSetup() {
    while (vectorNum.size() < leafRigidbod.size()) vectorNum.push_back(Random().Pick(vector2Types));
}

void CleanLeafes::OnInit() {
    for (size_t i = 0; i < leafRigidbod.size(); ++i) {
        leafRigidbod[i]->AddForceAt(kDraught, vectorNum[i]);
        leafRigidbod[i]->AddTorque(Random().Pick(kTorques));
    }
}

void CleanLeafes::OnPointDownLeaf(int num) {
    SetSucking(true);
    judge = true;
    log = num;
    Audio::Play("task/suction");
}

void CleanLeafes::OnPointUpLeaf() {
    SetSucking(false);
    judge = false;
}

void CleanLeafes::OnDrag(const PointerEvent& event) {
    Body& leaf = *leafRigidbod.at(log);
    // The pointer is converted into the parent's space, in which the leaf's local position is
    // measured.
    const Vec2 pull =
        leaf.Object().Parent()->Transform().Inverse().Point(event.position) - leaf.Object().LocalPosition();
    // Full speed until the last unit, then slower, to settle on the pointer: 0.5 away gives 75.
    leaf.SetVelocity(Normalised(pull) * kChaseSpeed * std::min(1.0f, glm::length(pull)));
}

void CleanLeafes::OnInMouth(Collider& other) {
    SceneObject& leaf = other.Object();
    // While `judge` is set, another leaf that brushes the mouth is ignored; otherwise a leaf that
    // drifts in counts too.
    if (judge && &leaf != &leafRigidbod.at(log)->Object()) return;
    Effects::Burst(leaf);
    leaf.SetActive(false);
    SetSucking(false);
    Audio::Play("task/poof");
    // Until a release clears it, no leaf but `log` can follow.
    judge = true;
    if (++curStep == kLeaves) Finish();
}

void CleanLeafes::SetSucking(bool on) {
    for (const auto& lamp : lights) lamp->SetActive(on);
    leftAnimator->SetBool("on", on);
    rightAnimator->SetBool("on", on);
}
