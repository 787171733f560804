/*
 * Forwards the engine's frame callbacks to the shared dispatcher first and then to the listed
 * objects, in the order they were added.
 */
#include "core/objects/EventSystem.h"

#include "core/objects/EventDispatcher.h"
#include "core/objects/Events.h"
#include "engine/base/Log.h"

namespace Logic {

void EventSystem::AddEvent_Update(const GAObjectPtr& obj) {
    if (IsExist(obj)) return engine::Log::Warning("EventSystem has been in list");
    listUpdate_.PushBack(obj);
}

void EventSystem::RemoveEvent_Update(const GAObjectPtr& obj) {
    if (!IsExist(obj)) return engine::Log::Warning("EventSystem remove not found");
    listUpdate_.Remove(obj);
}

void EventSystem::Start() {
    EnsureRpcClient();
}

void EventSystem::Update() {
    EventDispatcher::ins()->Update();
    for (int i = 0; i < listUpdate_.Count(); ++i) {
        // The copy keeps the object alive if its `Update` takes it off the list.
        if (const GAObjectPtr object = listUpdate_[i]) object->Update();
    }
}

void EventSystem::OnDestroy() {
    // Posted before `ins` and the list are cleared, so exit listeners can still use both.
    EventDispatcher::ins()->PostEvent(Events::ID_EXIT);
    ins = nullptr;
    Clear();
}

} // namespace Logic
