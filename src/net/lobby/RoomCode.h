#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A room's id as players read and type it: its hexadecimal digits, backwards.
namespace RoomCode {

std::string FromId(int64_t id);
/// In either case. None for anything but one to sixteen hexadecimal digits.
std::optional<int64_t> ToId(std::string_view code);

} // namespace RoomCode
