#pragma once

#include "core/Prelude.h"

namespace Base {

/// Keeps idle copies of scene objects for reuse, one set for each prototype. Main thread only.
class SceneObjectPool {
public:
    /// The prefab function that builds one copy.
    using Prototype = Ref<SceneObject> (*)();

    /// The most idle copies of one prototype.
    static constexpr int MAX_QUEUE_SIZE = 128;

    /// An idle copy, which is still inactive, or else a new one. None without a prototype.
    static Ref<SceneObject> Alloc(Prototype prototype);
    /// Deactivates and keeps the copy, or destroys it when it cannot be kept, and empties `instance`. For a copy that
    /// is idle already nothing changes.
    static void Recycle(Ref<SceneObject>& instance);

    static void DestroyAllCached();
    /// The idle copies that nobody has destroyed.
    static int GetAliveCounts();
    /// Forgets destroyed copies and empty sets, logs the rest and returns its count.
    static int PrintStatus();
};

} // namespace Base
