/*
 * Lets one locked group, on the object or anywhere above it, make a target uninteractable, and
 * registers a target without a rectangle as standing in the world.
 */
#include "engine/widgets/PointerTarget.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

bool PointerTarget::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const auto group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return true;
}

void PointerTarget::OnEnable() {
    if (!Object().Get<UiRect>()) UiSystem::Current().AddWorldTarget(*this);
}

} // namespace engine
