/*
 * Spins on an atomic flag and keeps the holder's id beside it, so that locking twice or releasing
 * another's lock is logged and ignored. The guard locks on construction and releases at most once.
 */
#include "core/threading/SpinLock.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

// Ids count up from 1, so they do not meet kNobody, which is -1.
int CurrentThreadId() {
    static std::atomic<int> lastId = 0;
    thread_local const int id = ++lastId;
    return id;
}

} // namespace

void SpinLock::Lock() {
    const int id = CurrentThreadId();
    // Without this test a second Lock by the holder would spin forever. Only the thread itself
    // stores its own id, so a match cannot be stale.
    if (tid_ == id) {
        engine::Log::Error("SpinLock Warning This Thread has own this lock tid={}", id);
        return;
    }
    while (flag_.exchange(true, std::memory_order_acquire)) continue;
    tid_ = id;
}

void SpinLock::Release() {
    if (const int owner = tid_; owner != CurrentThreadId()) {
        engine::Log::Error("SpinLock Warning This Thread has not own this lock tid={}", owner);
        return;
    }
    // Cleared while the flag is still held; afterwards it could wipe out the id of the next
    // holder.
    tid_ = kNobody;
    flag_.store(false, std::memory_order_release);
}

SpinLockGuard::SpinLockGuard(SpinLock& locker) : locker_(&locker) {
    locker.Lock();
}

void SpinLockGuard::Dispose() {
    if (locker_) std::exchange(locker_, nullptr)->Release();
}
