/*
 * Opens and shuts a door, keeping its animation, collider and shadow in step with `state`.
 */
#include "match/world/AutoCloseDoor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "match/light/LightSettings2D.h"

namespace {

constexpr float kOpenSeconds = 4;

} // namespace

void AutoCloseDoor::Open() {
    SetState(true);
    // Opening again restarts the wait: opened at 0 s and again at 3 s, it shuts at 7 s.
    CancelCall(&AutoCloseDoor::Close);
    After(kOpenSeconds, &AutoCloseDoor::Close);
}

void AutoCloseDoor::SetState(bool open) {
    state = open;
    anim->SetBool("Open", open);
    coll->SetEnabled(!open);
    if (shadow) shadow->CastShadows = !open;
}
