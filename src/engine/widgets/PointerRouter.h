#pragma once

#include <vector>

#include "engine/widgets/PointerTarget.h"

namespace engine {

/// Turns the pointer's raw movements over objects into presses, clicks, drags, enters and exits.
class PointerRouter {
public:
    /// Also called when the pointer is still, since things move under it.
    void Move(Vec2 position, Ref<SceneObject> over);
    void Press();
    void Release();
    void Turn(Vec2 notches);

    /// The object whose targets a press on `hit` would reach.
    static Ref<SceneObject> PressReceiver(Ref<SceneObject> hit);

private:
    using Kind = PointerTarget::Event PointerTarget::*;

    static Ref<SceneObject> Receiver(Ref<SceneObject> hit, std::initializer_list<Kind> kinds);
    void Send(const Ref<SceneObject>& receiver, Kind kind) const;
    void UpdateHover();
    void UpdateDrag();

    PointerEvent event_;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
    bool dragging_ = false;
};

} // namespace engine
