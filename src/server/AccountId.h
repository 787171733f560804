#pragma once

#include <cstdint>

namespace server {

/// A match knows a player by the low 32 bits of this, and reads 0 and 255 as "no vote" and "skip", so accounts are
/// numbered from well above those and stay below the bots.
using AccountId = int64_t;

inline constexpr AccountId kNoAccount = 0;
inline constexpr AccountId kFirstAccountId = 10'001;
inline constexpr AccountId kLastAccountId = 1'999'999'999;

} // namespace server
