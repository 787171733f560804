/*
 * Reads and replaces single decimal digits, with position 0 as the ones.
 */
#include "core/misc/LuaDecimal.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace LuaDecimal {

int Get(int num, int idx) {
    for (; idx > 0 && num != 0; --idx) num /= 10;
    return num % 10;
}

int Set(int num, int idx, int target) {
    constexpr int kHighestPosition = 8;
    if (idx > kHighestPosition) return 0;

    int64_t weight = 1;
    for (int i = 0; i < idx; ++i) weight *= 10;
    const int digit = std::abs(target % 10) * (num < 0 ? -1 : 1);
    // Adds the digits' difference at its weight: Set(123, 1, 7) is 123 + (7 - 2) * 10 = 173. 64
    // bits hold any overflow, which then yields 0.
    const int64_t result = num + (digit - Get(num, idx)) * weight;
    return std::in_range<int>(result) ? static_cast<int>(result) : 0;
}

} // namespace LuaDecimal
