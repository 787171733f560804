/*
 * Switches a pooled object between idle and in use, and runs the matching hook on its parts.
 */
#include "core/pools/SceneObjectRecycleable.h"

#include "core/util/ComponentsOf.h"
#include "engine/base/Log.h"

void SceneObjectRecycleableRoot::OnDestroy() {
    if (inUse_) OnRecycle();
}

void SceneObjectRecycleableRoot::SetInUse(bool inUse, void (SceneObjectRecycleable::*hook)()) {
    if (inUse_ == inUse) return engine::Log::Error("invalid pool object status {}", Object().Name());
    // Set before the hooks run, so a hook that repeats the call is refused.
    inUse_ = inUse;
    for (const auto& part : ComponentsOf<SceneObjectRecycleable>(Object())) {
        if (part) std::invoke(hook, *part);
    }
}
