#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// What `MsgListener` delivers. A push is delivered as the kind that bears its class name. The two disconnects are
/// raised by the heartbeats and carry no message; the kinds about gate teams are never raised.
enum class ListenerType : int32_t {
    Null = 0,
#define KIND(name, number) name = number,
#include "net/session/ListenerType.def"
#undef KIND
};

std::string_view ToString(ListenerType type);
std::optional<ListenerType> ParseListenerType(std::string_view name);
