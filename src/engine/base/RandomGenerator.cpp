/*
 * Draws integers and floats from a 64-bit state that every draw advances once, so generators with
 * equal seeds agree only while they draw equally often.
 */
#include "engine/base/RandomGenerator.h"

namespace engine {

// SplitMix64: neighbouring seeds, such as consecutive room ids, give unrelated sequences.
uint32_t RandomGenerator::Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because max - min can overflow an int. Range(0, 10) with a draw of 0x80000000
    // gives 5.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float RandomGenerator::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    return static_cast<float>(Next() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
}

} // namespace engine
