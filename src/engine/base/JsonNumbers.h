#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// Whether a JSON value is a whole number that an int holds. Asked for a larger one as an int, the JSON library would
/// answer it wrapped around.
template <class Json>
bool IsInt32(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int32_t>(value.template get<uint64_t>());
    return value.is_number_integer() && std::in_range<int32_t>(value.template get<int64_t>());
}

} // namespace engine
