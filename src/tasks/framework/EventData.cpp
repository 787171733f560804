/*
 * Subscribes the component, as it wakes, to the six pointer signals of its object, so that each
 * event ends in the one handler set for it; an object with a rectangle is first made to catch the
 * pointer.
 */
#include "tasks/framework/EventData.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"

void EventData::Awake() {
    if (Object().Get<UiRect>()) Object().GetOrAdd<engine::Graphic>()->catchesPointer = true;
    const auto pointer = Object().GetOrAdd<PointerTarget>();
    pointer->onClick.Add(this, &EventData::OnPointerClick);
    pointer->onBeginDrag.Add(this, &EventData::OnBeginDrag);
    pointer->onEndDrag.Add(this, &EventData::OnEndDrag);
    pointer->onDrag.Add(this, &EventData::OnDrag);
    pointer->onDown.Add(this, &EventData::OnPointerDown);
    pointer->onUp.Add(this, &EventData::OnPointerUp);
}
