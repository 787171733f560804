#include "engine/base/Checked.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace engine {

void ThrowBadIndex(int64_t index, int64_t count) {
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, count));
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template int64_t Parse(std::string_view);
template uint64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

} // namespace engine
