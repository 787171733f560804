#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

// Indices and parses that throw, or answer "none", where the plain forms would be undefined.

namespace engine {

[[noreturn]] void ThrowBadIndex(int64_t index, int64_t count);

template <class Items>
int Count(const Items& items) {
    return static_cast<int>(std::size(items));
}

template <class Items>
bool HasIndex(const Items& items, int64_t index) {
    return index >= 0 && index < std::ssize(items);
}

template <class Items>
decltype(auto) At(Items&& items, int64_t index) {
    if (!HasIndex(items, index)) ThrowBadIndex(index, std::ssize(items));
    return items[index];
}

/// A sum worked out wide, brought back into the range of an int rather than wrapped.
constexpr int Saturated(int64_t value) {
    constexpr int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    return static_cast<int>(value < kLeast ? kLeast : value > kMost ? kMost : value);
}

/// The whole text as a decimal number; blanks around it and a "+" are allowed. For int, int64_t, float and double.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// As `TryParse`, but throws `std::invalid_argument`.
template <class Number>
Number Parse(std::string_view text);

} // namespace engine
