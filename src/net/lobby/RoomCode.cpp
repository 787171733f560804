/*
 * Turns a room id into its code and back, through `uint64_t` so that a negative id survives too.
 */
#include "net/lobby/RoomCode.h"

#include <charconv>

#include <fmt/core.h>

std::string RoomCode::FromId(int64_t id) {
    // 26 gives "1A" and so the code "A1".
    const std::string digits = fmt::format("{:X}", static_cast<uint64_t>(id));
    return {digits.rbegin(), digits.rend()};
}

std::optional<int64_t> RoomCode::ToId(std::string_view code) {
    constexpr size_t kMaxDigits = 16;
    const std::string digits(code.rbegin(), code.rend());
    const char* end = digits.data() + digits.size();
    uint64_t id = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, id, 16);
    // Leading zeros do not overflow the parse, so the length needs its own check.
    if (error != std::errc() || stop != end || digits.size() > kMaxDigits) return std::nullopt;
    return static_cast<int64_t>(id);
}
