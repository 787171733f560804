#pragma once

#include <algorithm>
#include <vector>

#include "core/objects/GAObject.h"
#include "engine/base/Checked.h"

/// An ordered list of `GAObject`s, compared by identity. It admits duplicates and nulls.
class Vector {
public:
    Vector() { list_.reserve(kInitialCapacity); }

    void PushBack(GAObjectPtr obj) { list_.push_back(std::move(obj)); }
    void PushFront(GAObjectPtr obj) { list_.insert(list_.begin(), std::move(obj)); }
    /// The first occurrence, if any.
    void Remove(const GAObjectPtr& obj) {
        if (const auto found = std::ranges::find(list_, obj); found != list_.end()) list_.erase(found);
    }
    void RemoveAll(GAObjectPtr obj) { std::erase(list_, obj); }
    void Clear() { list_.clear(); }

    bool Contains(const GAObjectPtr& obj) const { return GetCount(obj) > 0; }
    int GetCount(const GAObjectPtr& obj) const { return static_cast<int>(std::ranges::count(list_, obj)); }
    int Count() const { return engine::Count(list_); }
    /// Another list of the same objects.
    Vector Clone() const { return *this; }

    /// Throws `std::out_of_range`.
    GAObjectPtr& operator[](int index) { return engine::At(list_, index); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    static constexpr int kInitialCapacity = 100;

    std::vector<GAObjectPtr> list_;
};
