#pragma once

#include <atomic>

/// A busy-wait lock for sections of a few instructions. It is not recursive; misuse is logged and survived.
class SpinLock {
public:
    static constexpr int kNobody = -1;

    void Lock();
    void Release();
    /// The id of the thread that holds the lock, or `kNobody`.
    int Owner() const { return tid_; }

private:
    std::atomic<bool> flag_ = false;
    std::atomic<int> tid_ = kNobody;
};

/// Holds a `SpinLock` until it is disposed or leaves its scope.
class SpinLockGuard {
public:
    explicit SpinLockGuard(SpinLock& locker);
    SpinLockGuard(const SpinLockGuard&) = delete;
    SpinLockGuard& operator=(const SpinLockGuard&) = delete;
    ~SpinLockGuard() { Dispose(); }

    void Dispose();

private:
    SpinLock* locker_;
};
