/*
 * While a drag lasts, moves the object to the pointer's world position.
 */
#include "match/light/editor/Draggable.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void Draggable::LateUpdate() {
    if (!dragging) return;
    pos = Camera::Main()->ScreenToWorld(engine::Input::PointerPosition());
    Object().SetPosition(pos);
    Object().SetZ(0);
}
