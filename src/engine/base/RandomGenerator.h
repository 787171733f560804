#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seedable generator whose sequence and range reduction are the same on every machine: the clients of a match
/// draw their map and tasks from shared seeds.
class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed = 0) : state_(static_cast<uint64_t>(seed)) {}

    void Seed(int64_t seed) { state_ = static_cast<uint64_t>(seed); }

    uint32_t Next();
    /// In [min, max). An empty range gives `min`.
    int Range(int min, int max);
    /// In [min, max).
    float Range(float min, float max) { return min + Value() * (max - min); }
    /// In [0, 1).
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t state_;
};

} // namespace engine
