/*
 * Formats a number of seconds as clock text and forwards the timestamp to Logic::Utils.
 */
#include "core/time/UtilTime.h"

#include <fmt/core.h>

#include "core/time/LogicTime.h"

namespace Tessel::Util::UtilTime {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

} // namespace

int64_t GetTimestampSeconds() {
    return Logic::Utils::GetTimestampSeconds();
}

std::string Format(int time) {
    // The test uses the full time, but the digits drop whole days: 90061 leaves 3661 and gives
    // "01:", and exactly one day still shows "00:".
    const std::string hours = time >= kHour ? fmt::format("{:02}:", time % kDay / kHour) : "";
    return fmt::format("{}{:02}:{}", hours, time % kHour / kMinute, FormatSecond(time));
}

std::string FormatSecond(int second) {
    return fmt::format("{:02}", second % kMinute);
}

} // namespace Tessel::Util::UtilTime
