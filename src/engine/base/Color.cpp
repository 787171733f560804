#include "engine/base/Color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"cyan", 0x00FFFF},    {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;

    const size_t width = count <= 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamed) {
        if (name == text) return Hex(rgb);
    }
    return std::nullopt;
}

std::string Color::ToHex(bool withAlpha) const {
    const auto digits = [](float channel) { return fmt::format("{:02X}", std::lround(Clamp01(channel) * 255)); };
    return digits(r) + digits(g) + digits(b) + (withAlpha ? digits(a) : "");
}

} // namespace engine
