/*
 * Shuts a door for a limited time, with its collider, animation and shadow following.
 */
#include "match/world/Door.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "match/light/LightSettings2D.h"

namespace {

constexpr float kClosedSeconds = 20;

} // namespace

void Door::SwitchDoorState(bool state) {
    isOpen = state;
    // Shutting it again restarts the full 20 seconds.
    if (!isOpen) timer = kClosedSeconds;
    doorCollider->SetEnabled(!isOpen);
    animator->SetBool("Close", !isOpen);
    if (doorShadowHandle) doorShadowHandle->CastShadows = !isOpen;
}

void Door::Update() {
    // Zero or less means that no reopening is pending.
    if (timer <= 0) return;
    timer -= engine::Time::Delta();
    if (timer <= 0) SwitchDoorState(true);
}
