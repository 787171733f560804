/*
 * Wraps the integer operators so that each integer result passes through Low31, which clears the
 * sign bit.
 */
#pragma once

#include <cstdint>

/// Bit operations on 31-bit integers: no result is negative. A bit number uses only its low five bits.
class LuaBits {
public:
    static constexpr int AND(int a, int b) { return Low31(a & b); }
    static constexpr int OR(int a, int b) { return Low31(a | b); }
    static constexpr int XOR(int a, int b) { return Low31(a ^ b); }
    static constexpr int NOT(int a) { return Low31(~a); }
    // The shift copies the sign bit in from the left before it is cleared: SHIFTR(-8, 1) is
    // 2147483644.
    static constexpr int SHIFTR(int a, int bit_num) { return Low31(a >> Place(bit_num)); }
    static constexpr int SHIFTL(int a, int bit_num) { return Low31(a << Place(bit_num)); }
    static constexpr bool BitIsZero(int a, int bit_num) { return (a & Bit(bit_num)) == 0; }
    static constexpr int SetBitZero(int a, int bit_num) { return Low31(a & ~Bit(bit_num)); }
    // Bit 31 is cleared again by Low31, so setting it has no effect.
    static constexpr int SetBitOne(int a, int bit_num) { return Low31(a | Bit(bit_num)); }

private:
    static constexpr int Low31(int value) { return value & INT32_MAX; }
    // Keeps the shift within 0 to 31, as C++ requires: 33 becomes 1.
    static constexpr int Place(int bit_num) { return bit_num & 31; }
    static constexpr int Bit(int bit_num) { return 1 << Place(bit_num); }
};
