#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, KeyDown, KeyUp, Text, Composition };

    Kind kind = Kind::Move;
    /// Where the pointer moved to, or how many notches the wheel turned.
    Vec2 value;
    Key key = Key::A;
    std::string text;
};

/// Takes events from the window or the driver and deals them out to frames, so that however fast they come the game
/// sees a touch begin, move and end in frames of their own.
class InputQueue {
public:
    void Push(InputEvent event) { waiting_.push_back(std::move(event)); }
    bool IsEmpty() const { return waiting_.empty(); }

    /// Applies this frame's share of the events, and hands each to `deliver`.
    void BeginFrame(const std::function<void(const InputEvent&)>& deliver);

    Vec2 Pointer() const { return pointer_; }
    const std::optional<Touch>& CurrentTouch() const { return touch_; }
    bool IsDown(Key key) const { return held_.contains(key); }
    bool WasPressed(Key key) const { return pressed_.contains(key); }

private:
    bool FitsThisFrame(const InputEvent& event) const;
    void Apply(const InputEvent& event);

    std::deque<InputEvent> waiting_;
    Vec2 pointer_{-1, -1};
    std::optional<Touch> touch_;
    std::set<Key> held_;
    std::set<Key> pressed_;
};

} // namespace engine
