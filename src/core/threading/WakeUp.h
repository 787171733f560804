#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

/// Lets one worker sleep until there is work. A `Set` that nobody waits for is kept for the next `Wait`.
class WakeUp {
public:
    void Set() {
        const std::lock_guard lock(mutex_);
        isSet_ = true;
        changed_.notify_one();
    }

    /// Also returns when the worker is told to stop.
    void Wait(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, std::move(stop), [this] { return isSet_; });
        isSet_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool isSet_ = false;
};
