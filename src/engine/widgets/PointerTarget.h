#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace engine {

/// Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    /// Since the last event; for the wheel, notches.
    Vec2 delta;
    Vec2 pressPosition;
    /// What the pointer is on.
    Ref<SceneObject> over;
};

/// Hears the pointer on its object's graphic, or on a descendant's that has no nearer target for that kind of event.
/// On an object outside any canvas it hears the pointer on that object's sprite.
class PointerTarget : public Component {
public:
    using Event = Signal<const PointerEvent&>;

    /// `onUp` goes to the target that was pressed, wherever the pointer is by then.
    Event onDown, onUp, onClick;
    /// These also come during a drag.
    Event onEnter, onExit;
    Event onBeginDrag, onDrag, onEndDrag;
    Event onWheel;

    /// False under a canvas group that is not interactable.
    virtual bool IsInteractable() const;

protected:
    void OnEnable() override;
};

} // namespace engine
