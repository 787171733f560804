/*
 * Builds an area whose trigger box has the area's own size, and returns the relay to listen to.
 */
#include "tasks/pieces/TriggerRelay.h"

#include "core/kit/Node.h"

using namespace engine;

Ref<TriggerRelay> BuildTriggerArea(Node parent, std::string name, Vec2 at, Vec2 size) {
    const Node area = parent.Group(std::move(name), {.at = at, .size = size});
    area.Add<Collider>(Shape::Box{size}, ColliderOptions{.trigger = true});
    return area.Add<TriggerRelay>();
}
