#pragma once

#include <cstdint>
#include <vector>

namespace Base {

/// Hands out byte arrays by size class and takes them back. Any thread may use it.
class MemoryPool {
public:
    using Bytes = std::vector<uint8_t>;

    /// The largest array that is pooled.
    static constexpr int MAX_SIZE = 102400;
    /// Requests above this are refused.
    static constexpr int FatalErrorSize = 3145728;
    /// The most arrays that one size class keeps.
    static constexpr int MaxQueueSize = 512;

    /// At least `size` bytes, which may hold what their last user left. Empty when the request is refused.
    static Bytes Alloc(int size);
    /// Takes the array and leaves `bytes` empty, unless it is smaller than the smallest class.
    static void Recycle(Bytes& bytes);
    /// Frees the waiting arrays of the large classes.
    static void Clear();
    /// The upper bound of the class that serves a request of 1 to `MAX_SIZE` bytes.
    static int ToAllocSize(int request_size);

    static void PrintStatus() {}
    static void AutoTest() {}
};

} // namespace Base
