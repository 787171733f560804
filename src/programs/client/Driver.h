#pragma once

#include <functional>
#include <string>

#include "engine/input/InputQueue.h"
#include "engine/scene/SceneObject.h"

/// Plays the running game as a person would: its input goes through the same queue and hit test as a window's.
/// What cannot be done throws `std::runtime_error` with the reason. Points are screen pixels, y up.
class Driver {
public:
    using Object = engine::Ref<engine::SceneObject>;

    /// `step` lets one frame pass.
    explicit Driver(std::function<void()> step) : step_(std::move(step)) {}

    void Run(double seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Runs until an object of that name, or path ("a/b"), is shown.
    Object Wait(std::string_view name, double seconds = kPatience);

    /// Empty when no such object is shown.
    static Object FindShown(std::string_view name);
    static bool IsShown(const engine::SceneObject& object);
    /// The texts of the shown labels on and under the object, a line each.
    static std::string TextOf(std::string_view name);
    /// The middle of a widget, or where a world object stands on the screen.
    static engine::Vec2 PointOf(const engine::SceneObject& object);

    void Click(std::string_view name);
    void Click(const Object& object);
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    /// Presses, moves in small steps and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to);

    void SetKey(engine::Key key, bool down);
    /// Each letter and space as a keyboard sends it, key down, text and key up; other characters as text.
    void Type(std::string_view text);

    static void Shot(const std::string& file);

private:
    static constexpr double kPatience = 30;

    void Send(engine::InputEvent event);
    void StepUntilDealt();

    std::function<void()> step_;
};
