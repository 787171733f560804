#pragma once

#include "core/Prelude.h"
#include "engine/widgets/PointerTarget.h"

/// Relays the pointer's events on its object to one handler each, which the owner may replace at any time.
class EventData : public Component {
public:
    using EventCall = Callback<const PointerEvent&>;

    void OnPointerClick(const PointerEvent& event) { onClick(event); }
    void OnBeginDrag(const PointerEvent& event) { onBeginDrag(event); }
    void OnEndDrag(const PointerEvent& event) { onEndDrag(event); }
    void OnDrag(const PointerEvent& event) { onDrag(event); }
    void OnPointerDown(const PointerEvent& event) { onClickDown(event); }
    void OnPointerUp(const PointerEvent& event) { onClickUp(event); }

    /// Clears every handler.
    void Rest() { onClickDown = onClickUp = onClick = onBeginDrag = onDrag = onEndDrag = nullptr; }

    EventCall onClickDown, onClickUp, onClick, onBeginDrag, onDrag, onEndDrag;

private:
    void Awake() override;
};
