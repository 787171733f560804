#pragma once

/// The decimal digits of a number; position 0, or less, is the units.
namespace LuaDecimal {

/// The digit, with the sign of `num`.
int Get(int num, int idx);
/// `num` with that digit replaced by the last digit of `target`. 0 for a position beyond 8, or when the result does
/// not fit.
int Set(int num, int idx, int target);

} // namespace LuaDecimal
