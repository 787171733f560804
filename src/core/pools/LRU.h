#pragma once

#include <list>
#include <unordered_map>

#include "engine/base/Log.h"

namespace Base {

/// A set of keys in order of last use. It never trims itself: its user compares its size with `ReserveSize`.
template <class Key>
class LRU {
public:
    LRU() = default;
    LRU(const LRU&) = delete;
    LRU& operator=(const LRU&) = delete;

    /// Makes `key` the most recent and returns the size.
    int Use(const Key& key) {
        if (const auto known = nodes_.find(key); known != nodes_.end()) {
            keys_.splice(keys_.begin(), keys_, known->second);
        } else {
            nodes_.emplace(key, keys_.insert(keys_.begin(), key));
        }
        return Size();
    }

    void Delete(const Key& key) {
        if (const auto node = nodes_.extract(key)) keys_.erase(node.mapped());
    }

    /// Deletes the least recently used key and returns the size.
    int DeleteTail() {
        if (!keys_.empty()) Delete(keys_.back());
        return Size();
    }

    int Size() const { return static_cast<int>(keys_.size()); }
    /// The most recent first.
    const std::list<Key>& Keys() const { return keys_; }

    /// Logs the keys that a fixed sequence of uses leaves.
    static void AutoTest() {
        LRU<int> lru;
        lru.ReserveSize = 3;
        for (const int key : {1, 2, 3, 4, 2, 1, 2, 10}) {
            if (lru.Use(key) > lru.ReserveSize) lru.DeleteTail();
        }
        for (const int key : lru.Keys()) engine::Log::Error("{}", key);
    }

    int ReserveSize = 128;

private:
    std::list<Key> keys_;
    std::unordered_map<Key, typename std::list<Key>::iterator> nodes_;
};

} // namespace Base
