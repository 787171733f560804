/*
 * Follows one pointer through a gesture and sends each signal to the nearest object, from the one
 * hit upwards, that has a handler for it or its kin. `Press` picks a receiver for the press and
 * one for the drag, which may be different objects; `Move` starts and continues the drag and
 * updates hovering, and `Release` ends press and drag. The handlers read position and delta from
 * the shared `event_`, so it is filled in before anything is sent.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/scene/ErrorBoundary.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

/// In layout units: a click that wobbles by less is still a click.
constexpr float kDragThreshold = 6;

// Gathers the running targets first, so a handler that adds or removes components does not disturb
// the loop in `Send`.
std::vector<Ref<PointerTarget>> TargetsOn(const SceneObject& object) {
    std::vector<Ref<PointerTarget>> targets;
    for (const auto& component : object.Components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->IsRunning()) targets.emplace_back(target);
    }
    return targets;
}

} // namespace

void PointerRouter::Move(Vec2 position, Ref<SceneObject> over) {
    event_.delta = position - std::exchange(event_.position, position);
    event_.over = std::move(over);
    if (event_.delta != Vec2{}) UpdateDrag();
    UpdateHover();
}

void PointerRouter::Press() {
    event_.pressPosition = event_.position;
    event_.delta = {};
    pressed_ = PressReceiver(event_.over);
    dragged_ = Receiver(event_.over, {&PointerTarget::onBeginDrag, &PointerTarget::onDrag, &PointerTarget::onEndDrag});
    Send(pressed_, &PointerTarget::onDown);
}

void PointerRouter::Release() {
    const auto pressed = std::exchange(pressed_, nullptr), dragged = std::exchange(dragged_, nullptr);
    // Decided before `onUp` goes out, as its handlers may change what lies above the hit object.
    const bool clicked = pressed == PressReceiver(event_.over);
    Send(pressed, &PointerTarget::onUp);
    if (clicked) Send(pressed, &PointerTarget::onClick);
    if (std::exchange(dragging_, false)) Send(dragged, &PointerTarget::onEndDrag);
}

void PointerRouter::Turn(Vec2 notches) {
    event_.delta = notches;
    Send(Receiver(event_.over, {&PointerTarget::onWheel}), &PointerTarget::onWheel);
}

Ref<SceneObject> PointerRouter::PressReceiver(Ref<SceneObject> hit) {
    return Receiver(std::move(hit), {&PointerTarget::onDown, &PointerTarget::onUp, &PointerTarget::onClick});
}

Ref<SceneObject> PointerRouter::Receiver(Ref<SceneObject> hit, std::initializer_list<Kind> kinds) {
    for (; hit; hit = hit->Parent()) {
        for (const auto& target : TargetsOn(*hit)) {
            // Handlers alone count, not whether the target is interactable: a locked button still
            // takes the press instead of passing it to its parent.
            if (std::ranges::any_of(kinds, [&](Kind kind) { return !((*target).*kind).Empty(); })) return hit;
        }
    }
    return nullptr;
}

void PointerRouter::Send(const Ref<SceneObject>& receiver, Kind kind) const {
    if (!receiver) return;
    // A control that is locked in mid-gesture still hears the gesture end.
    const bool ending =
        kind == &PointerTarget::onUp || kind == &PointerTarget::onEndDrag || kind == &PointerTarget::onExit;
    for (const auto& target : TargetsOn(*receiver)) {
        if (target && (ending || target->IsInteractable()))
            Guard("a pointer event", [&] { ((*target).*kind).Emit(event_); });
    }
}

// Compares the old and new chains from the hit object to its root: moving between two buttons of
// one panel sends an exit and an enter to the buttons, and nothing to the panel.
void PointerRouter::UpdateHover() {
    std::vector<Ref<SceneObject>> now;
    for (auto object = event_.over; object; object = object->Parent()) now.push_back(object);

    const auto before = std::exchange(hovered_, now);
    for (const auto& object : before) {
        if (std::ranges::count(now, object) == 0) Send(object, &PointerTarget::onExit);
    }
    for (const auto& object : now) {
        if (std::ranges::count(before, object) == 0) Send(object, &PointerTarget::onEnter);
    }
}

void PointerRouter::UpdateDrag() {
    if (!dragged_) return;
    // The threshold, 12 pixels at scale 2, guards the start alone: once begun, a drag goes on even
    // back near the press.
    if (!dragging_) {
        if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
        dragging_ = true;
        // Dragging a list by one of its buttons is no click on that button.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PointerTarget::onUp);
        Send(dragged_, &PointerTarget::onBeginDrag);
    }
    Send(dragged_, &PointerTarget::onDrag);
}

} // namespace engine
