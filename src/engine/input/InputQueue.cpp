/*
 * Keeps the pointer, touch and key state and changes it only as BeginFrame takes events from the
 * queue. Taking stops at the first event that does not fit the frame, so order is kept: a press, a
 * move and a release pushed together show as Began, Moved and Ended in three frames.
 */
#include "engine/input/InputQueue.h"

namespace engine {

using Kind = InputEvent::Kind;

void InputQueue::BeginFrame(const std::function<void(const InputEvent&)>& deliver) {
    pressed_.clear();
    if (touch_ && touch_->phase == TouchPhase::Ended) touch_.reset();
    // A held touch starts each frame at rest, which lets FitsThisFrame accept the next event of
    // any kind.
    if (touch_) touch_ = Touch{pointer_, {}, TouchPhase::Stationary};

    while (!waiting_.empty() && FitsThisFrame(waiting_.front())) {
        const InputEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        if (event.kind == Kind::Press && touch_) continue;
        // Apply dereferences the touch on a release, so there must be one.
        if (event.kind == Kind::Release && !touch_) continue;
        Apply(event);
        deliver(event);
    }
}

bool InputQueue::FitsThisFrame(const InputEvent& event) const {
    if (!touch_ || touch_->phase == TouchPhase::Stationary) return true;
    return touch_->phase == TouchPhase::Moved && event.kind != Kind::Release;
}

void InputQueue::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Move:
            // Several moves in one frame add up their deltas.
            if (touch_ && event.value != pointer_)
                touch_ = Touch{event.value, touch_->delta + event.value - pointer_, TouchPhase::Moved};
            pointer_ = event.value;
            break;
        case Kind::Press: touch_ = Touch{pointer_, {}, TouchPhase::Began}; break;
        case Kind::Release: touch_->phase = TouchPhase::Ended; break;
        case Kind::KeyDown:
            // A held key that repeats is already in the set and does not count as pressed again.
            if (held_.insert(event.key).second) pressed_.insert(event.key);
            break;
        case Kind::KeyUp: held_.erase(event.key); break;
        default: break;
    }
}

} // namespace engine
