#pragma once

#include <cstdint>

/// The first field of every in-match event. The client's receipt of each one and the server's rule for it are in the
/// same list.
enum class BrocastType : int32_t {
    Null = 0,
#define EVENT(name, code, ...) name = code,
#include "protocol/BrocastType.def"
#undef EVENT
};

namespace protocol {

/// The highest code; every code from `Null` up to it is one of the list, so tables can be indexed by code.
inline constexpr int32_t kLastBrocastType = [] {
    int32_t last = 0;
#define EVENT(name, code, ...) last = last + 1 == (code) ? (code) : -1;
#include "protocol/BrocastType.def"
#undef EVENT
    return last;
}();
static_assert(kLastBrocastType > 0, "BrocastType.def lists the codes from 1, in order and without a gap");

} // namespace protocol

/// Whom the match server passes an event to.
enum class ChannelType : int32_t {
    ExceptMe = 0,
    All = 1,
    ToServer = 2, ///< Not relayed: the server answers, if at all, with an event of its own.
    ToUser = 3,
};
