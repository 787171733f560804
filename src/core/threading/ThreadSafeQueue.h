#pragma once

#include <deque>
#include <mutex>
#include <utility>

#include "core/bus/Payload.h"

/// A first-in first-out queue that any thread may use.
template <class T>
class ThreadSafeQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(locker_);
        queue_.push_back(std::move(item));
    }

    /// The oldest element, or `T{}` when there is none.
    T Dequeue() {
        const std::lock_guard lock(locker_);
        if (queue_.empty()) return T{};
        T item = std::move(queue_.front());
        queue_.pop_front();
        return item;
    }

    /// Everything queued so far, oldest first.
    std::deque<T> DequeueAll() {
        const std::lock_guard lock(locker_);
        return std::exchange(queue_, {});
    }

    int Count() const {
        const std::lock_guard lock(locker_);
        return static_cast<int>(queue_.size());
    }

    bool Empty() const { return Count() == 0; }
    void Clear() { DequeueAll(); }

private:
    std::deque<T> queue_;
    mutable std::mutex locker_;
};

/// The untyped form.
using ThreadSafeQueueBase = ThreadSafeQueue<Payload>;
