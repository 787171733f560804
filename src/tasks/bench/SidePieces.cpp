/*
 * Handles small pieces of a bench scene: a drag that starts and ends with the pointer, a dial
 * whose shadow turns with it, and a timed swap of one object for another.
 */
#include "tasks/bench/SidePieces.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/light/editor/Draggable.h"

using namespace engine;

namespace {

constexpr float kPickRadius = 1;

// Returns the first overlapping collider's draggable in the order the physics query gives them,
// which need not be the nearest; null when no collider's object has one.
Ref<Draggable> DraggableNear(Vec2 point) {
    for (const auto& collider : Physics::OverlapCircle(point, kPickRadius)) {
        if (const auto draggable = collider->Object().Get<Draggable>()) return draggable;
    }
    return nullptr;
}

} // namespace

void MouseDrag::Update() {
    if (Input::WasPointerPressed()) {
        if (const auto picked = DraggableNear(Camera::Main()->ScreenToWorld(Input::PointerPosition()))) {
            picked->invokeClicked();
            picked->isDragged(true);
            target = picked;
        }
    }
    // Checked after the press, so a press and release within one frame still end the drag that has
    // just begun.
    if (Input::WasPointerReleased() && target) target->isDragged(false);
}

void DialBehaviour::SetValue(float angle) {
    Value = angle;
    DialTrans->SetLocalAngle(angle);
    DialShadTrans->SetLocalAngle(angle);
}

Routine WaterDripAnimCtrl::Drip() {
    co_await Seconds(timer);
    animTarget->SetActive(true);
    Object().SetActive(false);
}
