#pragma once

#include "core/Prelude.h"

/// Keeps its object under the mouse while it is dragged.
class Draggable : public Component {
public:
    void isDragged(bool val) { dragging = val; }
    void invokeClicked() { OnClicked.Emit(*this); }

    Signal<Draggable&> OnClicked;
    Vec2 pos;
    bool dragging = false;

private:
    void LateUpdate() override;
};
