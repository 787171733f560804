#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

/// A base for things on the map that react to a touch and not to the use button. It does nothing by itself.
class InteractiveItem : public Component, public engine::ContactListener {
public:
    std::function<Ref<SceneObject>(Ref<SceneObject> parent)> Prefab;
};
