/*
 * Collects each object once and later disposes of the whole batch.
 */
#include "core/objects/AutoReleasePool.h"

#include "core/util/ClassNames.h"
#include "engine/base/Log.h"

void AutoReleasePool::AddObject(const GAObjectPtr& obj) {
    GAObject& object = *obj;
    if (list_.Contains(obj)) {
        engine::Log::Warning("AutoReleasePool:Obj has been in pool Type: class {}", FullClassName(typeid(object)));
        return;
    }
    list_.PushBack(obj);
    object.isInAutoReleasePool_ = true;
}

void AutoReleasePool::Clear() {
    // By position: a disposal may hand in further objects.
    for (int i = 0; i < list_.Count(); ++i) list_[i]->Dispose();
    // Drops the pool's references only. The objects' pool flag stays set, so one still held
    // elsewhere remains invalid.
    list_.Clear();
}
