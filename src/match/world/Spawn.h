#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"

/// Keeps putting rocks into a panel, at its own x and a random height. Whoever moves the rocks also destroys them.
class Spawn : public Component {
public:
    using Prefab = std::function<Ref<SceneObject>(Ref<SceneObject> parent)>;

    std::vector<Prefab> Rocks;
    /// Seconds between two rocks.
    float spawnTime = 1;
    float countTime = 0;
    Ref<SceneObject> parent;
    /// The newest rock.
    Ref<SceneObject> other;

private:
    void Update() override;
};
