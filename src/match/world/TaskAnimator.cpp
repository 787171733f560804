/*
 * Turns two broadcast messages into animator bools: one starts the animation on this object, the
 * other fires the cannon from alternating barrels.
 */
#include "match/world/TaskAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

void TaskAnimator::HandMsg(MsgType msg, const Payload&) {
    if (msg == MsgType::PlayAnimator) Object().Get<Animator>()->SetBool("on", true);
    if (msg == MsgType::FireAnimator) Fire();
}

void TaskAnimator::setAnimatorOn() {
    Object().Get<Animator>()->SetBool("on", false);
}

void TaskAnimator::rubbishAnimatorPlay() {
    rubbishParticle->Get<engine::ParticleSystem>()->Play();
}

void TaskAnimator::Fire() {
    // From the initial 1 the shots go lower, upper, lower, as judge turns 0, 1, 0.
    const bool upper = judge == 0;
    fireAnimator->SetBool("on", true);
    fireAnimator->SetBool("isUp", upper);
    judge = upper ? 1 : 0;
}
