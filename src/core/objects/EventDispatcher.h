#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/objects/Vector.h"
#include "core/threading/Tasks.h"
#include "core/threading/ThreadSafeQueue.h"

/// The event hub of the `GAObject`s. An event has a name, or an id of `Events`; an id out of range throws.
/// Names and ids never reach each other, nor do plain posts and once-listeners, or once-posts and plain listeners.
/// A listener's exception ends the post and reaches the poster.
class EventDispatcher : public GAObject {
public:
    /// The shared dispatcher, named "Global".
    static std::shared_ptr<EventDispatcher> ins() { return GetInstance(); }
    static std::shared_ptr<EventDispatcher> GetInstance();
    /// Drops the shared dispatcher with its listeners, its queued functions and the timer queue.
    static void DestroyInstance();
    static std::shared_ptr<EventDispatcher> Create(std::string name);

    void AddEventListener(GAObjectPtr target, std::string_view type);
    void AddEventListener(GAObjectPtr target, int type);
    void AddEventListenerOnce(GAObjectPtr target, std::string_view type);
    void AddEventListenerOnce(GAObjectPtr target, int type);
    void RemoveEventListener(const GAObjectPtr& target, std::string_view type);
    void RemoveEventListener(const GAObjectPtr& target, int type);

    /// Also reaches the listeners that are added meanwhile.
    void PostEvent(std::string_view type, const Payload& userdata = {});
    // These three throw `std::logic_error` when a listener changes the list that they are walking.
    void PostEvent(int type, const Payload& userdata = {});
    void PostEventOnce(std::string_view type, const Payload& userdata = {});
    void PostEventOnce(int type, const Payload& userdata = {});

    /// From any thread. One function runs in each `Update`; an error in it is dropped.
    void AddFuncToMainThread(VoidFuncVoid func) { queueFuncs_->Enqueue(std::move(func)); }
    /// The same on the shared dispatcher, for threads that must not be the ones to make it.
    static void AddFuncToSharedDispatcher(VoidFuncVoid func);

    /// Runs one queued function and ticks the timers that count seconds.
    void Update() override;
    void OnDispose() override;
    /// Forgets all listeners.
    void Clear();
    const std::string& name() const { return name_; }

private:
    struct Listeners {
        void Add(GAObjectPtr target);
        void Remove(const GAObjectPtr& target);

        Vector targets;
        int revision = 0;
    };
    /// The lists are shared with the posts that are walking them.
    template <class Key>
    using Store = std::map<Key, std::shared_ptr<Listeners>, std::less<>>;

    Store<std::string> byName_;
    Store<std::string> onceByName_;
    Store<int> byId_;
    Store<int> onceById_;
    std::shared_ptr<ThreadSafeQueue<VoidFuncVoid>> queueFuncs_ = std::make_shared<ThreadSafeQueue<VoidFuncVoid>>();
    std::string name_ = "Global";
};
