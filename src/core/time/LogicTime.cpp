/*
 * Reads the engine's clock in several units and derives the server's clock from it.
 * SetCurrentServerTime stores a server timestamp together with its offset from the device; later
 * reads subtract that offset from the device's present time, so nothing has to tick in between.
 * Each calendar getter takes a fresh reading, so a year, month and day fetched one after another
 * around midnight may not belong to the same date.
 */
#include "core/time/LogicTime.h"

#include <fmt/core.h>

#include "engine/time/Time.h"

namespace Logic::Utils {
namespace {

constexpr int kMinute = 60;

/// Timestamps have 32 bits on the wire, and their differences wrap likewise.
int WrappingDifference(int64_t a, int64_t b) {
    // The subtraction runs in 64 bits and the cast keeps the low 32, so a large gap wraps instead
    // of overflowing.
    return static_cast<int>(a - b);
}

} // namespace

int64_t GetTimestampSeconds() {
    return GetTimestampMiliseconds() / 1000;
}

int GetTimestampSecondsInt() {
    return static_cast<int>(GetTimestampSeconds());
}

int64_t GetTimestampMiliseconds() {
    return engine::Time::UnixMillis();
}

double GetTimestampMilisecondsD() {
    // In ticks of 100 ns, as the platform's clock counts them.
    constexpr int64_t kNanosPerTick = 100;
    constexpr double kMillisPerTick = 0.0001;
    return static_cast<double>(engine::Time::UnixNanos() / kNanosPerTick) * kMillisPerTick;
}

int64_t GetLocalLeftTimeSeconds(DateTime when) {
    return when.SecondsSince(DateTime::Now());
}

void SetCurrentServerTime(int time) {
    ServerTime = time;
    // With the device at 1000 and a server time of 940 the offset is 60; once the device reads
    // 1010, the server's clock reads 950.
    ServerTimeDelta = WrappingDifference(GetTimestampSeconds(), time);
}

int GetServerTimestampSeconds() {
    return WrappingDifference(GetTimestampSeconds(), ServerTimeDelta);
}

bool IsServerTimeValid() {
    return GetServerTimestampSeconds() == ServerTime;
}

DateTime GetServerTimeLocalDateTime() {
    // Widened before the minus sign, because the smallest int has no positive counterpart.
    return DateTime::Now().AddSeconds(-int64_t{ServerTimeDelta});
}

int GetServerTimeLocalYear() {
    return GetServerTimeLocalDateTime().Year();
}

int GetServerTimeLocalMonth() {
    return GetServerTimeLocalDateTime().Month();
}

int GetServerTimeLocalDay() {
    return GetServerTimeLocalDateTime().Day();
}

int GetServerTimeLocalDayOfYear() {
    return GetServerTimeLocalDateTime().DayOfYear();
}

int GetServerTimeLocalDayOfWeek() {
    return GetServerTimeLocalDateTime().DayOfWeek();
}

int GetServerTimeLocalHour() {
    return GetServerTimeLocalDateTime().Hour();
}

int GetServerTimeLocalSecond() {
    return GetServerTimeLocalDateTime().Second();
}

std::string GetTimeFormat00_00_00(float time, std::string_view split) {
    const int whole = static_cast<int>(time);
    // Truncated, not rounded: 65.5 gives 50 here, after "01:05".
    const int hundredths = static_cast<int>((time - static_cast<float>(whole)) * 100);
    return fmt::format("{}{}{:02}", GetTimeFormat00_00(whole, split), split, hundredths);
}

std::string GetTimeFormat00_00(int second, std::string_view split) {
    // Minutes do not roll over into hours: 3600 gives 60 and 00.
    return fmt::format("{:02}{}{:02}", second / kMinute, split, second % kMinute);
}

} // namespace Logic::Utils
