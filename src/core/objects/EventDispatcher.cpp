/*
 * Keeps listeners in four maps, by name or by id and plain or once, and walks the matching list
 * for a post. Adding makes a list on demand, while posting and removing only look one up.
 * Functions from other threads go into a process-wide queue, which the shared dispatcher adopts
 * when it is made. `Update` takes one of them before it ticks the timer queue. The maps have no
 * lock of their own; only the queue may be used across threads.
 */
#include "core/objects/EventDispatcher.h"

#include <stdexcept>

#include "core/objects/Events.h"
#include "core/objects/TimerQueue.h"
#include "engine/scene/FirstValues.h"

namespace {

std::shared_ptr<EventDispatcher> shared;
const engine::FirstValues firsts{engine::Lifetime::Runtime, shared};

/// Never destroyed: a worker may still post while the process ends.
const std::shared_ptr<ThreadSafeQueue<VoidFuncVoid>>& SharedQueue() {
    static const auto* queue = new auto(std::make_shared<ThreadSafeQueue<VoidFuncVoid>>());
    return *queue;
}

// Ids run from 0 to `MAX_EVENT_LENGTH` - 1. The check comes before the maps are touched, so a bad
// id never gets a list.
int CheckedId(int type) {
    if (type < 0 || type >= Events::MAX_EVENT_LENGTH) engine::ThrowBadIndex(type, Events::MAX_EVENT_LENGTH);
    return type;
}

// Returns a shared pointer by value, so a post keeps its list alive even if a listener calls
// `Clear` or removes the map entry.
template <class Store, class Key>
typename Store::mapped_type Find(const Store& store, Key key) {
    const auto found = store.find(key);
    return found == store.end() ? nullptr : found->second;
}

template <class Store, class Key>
auto& FindOrAdd(Store& store, Key key) {
    // `operator[]` needs the map's own key type, so a `string_view` is turned into a `std::string`
    // here.
    auto& listeners = store[typename Store::key_type(key)];
    if (!listeners) listeners = std::make_shared<typename Store::mapped_type::element_type>();
    return *listeners;
}

// `target` is taken by value: the listener may remove itself from the list during `OnEvent`, and
// this copy keeps it alive until the call returns.
template <class Key>
void Notify(GAObjectPtr target, Key type, const Payload& userdata) {
    if (!target) throw std::logic_error("An event has a null listener");
    target->OnEvent(type, userdata);
}

template <class Store, class Key>
void PostGuarded(const Store& store, Key type, const Payload& userdata) {
    const auto listeners = Find(store, type);
    if (!listeners) return;
    // Each real change to the list raises the revision. If it is 4 here and a listener adds
    // another, it becomes 5 and the post throws before the next listener is called.
    const int revision = listeners->revision;
    for (int i = 0; i < listeners->targets.Count(); ++i) {
        Notify(listeners->targets[i], type, userdata);
        if (listeners->revision != revision) throw std::logic_error("An event's listeners changed during its post");
    }
}

} // namespace

void EventDispatcher::Listeners::Add(GAObjectPtr target) {
    targets.PushBack(std::move(target));
    ++revision;
}

void EventDispatcher::Listeners::Remove(const GAObjectPtr& target) {
    // Removing an absent target must not raise the revision, or a harmless call would abort a
    // guarded post.
    if (!targets.Contains(target)) return;
    targets.Remove(target);
    ++revision;
}

std::shared_ptr<EventDispatcher> EventDispatcher::GetInstance() {
    if (!shared) {
        shared = New<EventDispatcher>();
        // Replaces the dispatcher's private queue, so functions posted before the dispatcher
        // existed are run too.
        shared->queueFuncs_ = SharedQueue();
    }
    return shared;
}

void EventDispatcher::DestroyInstance() {
    if (!shared) return;
    // Disposal comes first, while `shared` is still set; it takes the timer queue down through
    // `OnDispose`.
    shared->Dispose();
    shared->Clear();
    shared.reset();
    // The queue outlives the dispatcher, so functions left in it would otherwise run on the next
    // shared one.
    SharedQueue()->Clear();
}

std::shared_ptr<EventDispatcher> EventDispatcher::Create(std::string name) {
    auto dispatcher = New<EventDispatcher>();
    dispatcher->name_ = std::move(name);
    return dispatcher;
}

void EventDispatcher::AddEventListener(GAObjectPtr target, std::string_view type) {
    FindOrAdd(byName_, type).Add(std::move(target));
}

void EventDispatcher::AddEventListener(GAObjectPtr target, int type) {
    FindOrAdd(byId_, CheckedId(type)).Add(std::move(target));
}

void EventDispatcher::AddEventListenerOnce(GAObjectPtr target, std::string_view type) {
    FindOrAdd(onceByName_, type).Add(std::move(target));
}

void EventDispatcher::AddEventListenerOnce(GAObjectPtr target, int type) {
    FindOrAdd(onceById_, CheckedId(type)).Add(std::move(target));
}

void EventDispatcher::RemoveEventListener(const GAObjectPtr& target, std::string_view type) {
    if (const auto listeners = Find(byName_, type)) listeners->Remove(target);
}

void EventDispatcher::RemoveEventListener(const GAObjectPtr& target, int type) {
    if (const auto listeners = Find(byId_, CheckedId(type))) listeners->Remove(target);
}

void EventDispatcher::PostEvent(std::string_view type, const Payload& userdata) {
    const auto listeners = Find(byName_, type);
    if (!listeners) return;
    for (int i = 0; i < listeners->targets.Count(); ++i) Notify(listeners->targets[i], type, userdata);
}

void EventDispatcher::PostEvent(int type, const Payload& userdata) {
    PostGuarded(byId_, CheckedId(type), userdata);
}

void EventDispatcher::PostEventOnce(std::string_view type, const Payload& userdata) {
    PostGuarded(onceByName_, type, userdata);
    // Reached only when the post succeeds. If a listener throws, the list stays and the next post
    // calls it again from the start.
    onceByName_.erase(std::string(type));
}

void EventDispatcher::PostEventOnce(int type, const Payload& userdata) {
    PostGuarded(onceById_, CheckedId(type), userdata);
    onceById_.erase(type);
}

void EventDispatcher::AddFuncToSharedDispatcher(VoidFuncVoid func) {
    SharedQueue()->Enqueue(std::move(func));
}

void EventDispatcher::Update() {
    RunDroppingErrors(queueFuncs_->Dequeue());
    TimerQueue::ins()->Tick();
}

void EventDispatcher::OnDispose() {
    TimerQueue::DestroyInstance();
}

void EventDispatcher::Clear() {
    byName_.clear();
    onceByName_.clear();
    byId_.clear();
    onceById_.clear();
}
