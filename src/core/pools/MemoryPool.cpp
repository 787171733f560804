/*
 * Lends byte arrays from queues sorted by rounded size and takes them back for reuse. A request is
 * rounded up to its size class, served from that queue if possible and otherwise newly allocated.
 */
#include "core/pools/MemoryPool.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace Base {
namespace {

constexpr int kSmallStep = 16;
constexpr int kLargestSmall = 512;
constexpr int kMiddleStep = 64;
constexpr int kLargestMiddle = 2048;
constexpr int kLargeStep = 256;

using Queue = std::deque<MemoryPool::Bytes>;

// Spare buffers, blank and alike, kept for the process.
std::mutex poolLock;
std::map<int, Queue> queuesByAllocSize;

// Call with `poolLock` held: it adds an empty queue for a new size class.
Queue& GetQueue(int size) {
    return queuesByAllocSize[MemoryPool::ToAllocSize(size)];
}

MemoryPool::Bytes TakePooled(int size) {
    const std::lock_guard lock(poolLock);
    Queue& queue = GetQueue(size);
    while (!queue.empty()) {
        MemoryPool::Bytes bytes = std::move(queue.front());
        queue.pop_front();
        // An array made elsewhere may be shorter than its class's bound.
        if (std::ssize(bytes) >= size) return bytes;
    }
    return {};
}

} // namespace

int MemoryPool::ToAllocSize(int request_size) {
    // Finer steps for smaller sizes: 100 becomes 112, 600 becomes 640 and 2100 becomes 2304.
    const int step = request_size <= kLargestSmall    ? kSmallStep
                     : request_size <= kLargestMiddle ? kMiddleStep
                                                      : kLargeStep;
    return (request_size + step - 1) / step * step;
}

MemoryPool::Bytes MemoryPool::Alloc(int size) {
    if (size <= 0 || size > FatalErrorSize) return {};
    // Too large to pool, so it gets its exact size. Pooled arrays may be longer than asked for and
    // keep their old contents.
    if (size > MAX_SIZE) return Bytes(size);
    Bytes bytes = TakePooled(size);
    if (bytes.empty()) bytes.resize(ToAllocSize(size));
    return bytes;
}

void MemoryPool::Recycle(Bytes& bytes) {
    if (std::ssize(bytes) < kSmallStep) return;
    // From here on the caller's array is empty, even if the buffer is not kept.
    Bytes taken = std::exchange(bytes, {});
    if (std::ssize(taken) > MAX_SIZE) return;

    const std::lock_guard lock(poolLock);
    Queue& queue = GetQueue(static_cast<int>(taken.size()));
    if (std::ssize(queue) < MaxQueueSize) queue.push_back(std::move(taken));
}

void MemoryPool::Clear() {
    const std::lock_guard lock(poolLock);
    // Only classes above 2048 bytes are released; the smaller ones stay for reuse.
    queuesByAllocSize.erase(queuesByAllocSize.upper_bound(kLargestMiddle), queuesByAllocSize.end());
}

} // namespace Base
