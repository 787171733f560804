/*
 * Keeps a date and time as one count of milliseconds from the start of 1970, with no time zone
 * attached, and works out the calendar fields anew on each call. Local time is the Unix count
 * shifted by the zone's offset, so the getters then read as a wall clock. Text goes through
 * TryParse, which applies the same Exists test as the constructor.
 */
#include "core/time/DateTime.h"

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "core/time/LogicTime.h"
#include "engine/base/Checked.h"
#include "engine/base/Strings.h"

namespace {

using namespace std::chrono;

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Rounds down, not toward zero, so that counts before 1970 land on the right day: -1 ms belongs to
// 31 December 1969.
sys_days DayOf(int64_t millis) {
    return floor<days>(sys_time<milliseconds>(milliseconds(millis)));
}

// Measured from the start of its day, so it is not negative even before 1970: -1 ms gives
// 23:59:59.999.
hh_mm_ss<milliseconds> TimeOfDay(int64_t millis) {
    return hh_mm_ss<milliseconds>(milliseconds(millis) - DayOf(millis).time_since_epoch());
}

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

year_month_day CalendarDay(int y, int m, int d) {
    return year(y) / m / d;
}

// The plain range tests come first because chrono's month and day hold only small unsigned values.
// After them, ok() refuses days that the month lacks, such as 30 February. A leap second, 60, is
// refused too.
bool Exists(int y, int m, int d, int hour, int minute, int second) {
    return InRange(y, 1, 9999) && InRange(m, 1, 12) && InRange(d, 1, 31) && CalendarDay(y, m, d).ok() &&
           InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) throw std::invalid_argument("no such date or time");
    // For 2 January 1970, 01:00:00, this is 86400 + 3600 = 90000 seconds, stored as 90000000.
    const auto instant = sys_days(CalendarDay(year, month, day)) + hours(hour) + minutes(minute) + seconds(second);
    millis_ = milliseconds(instant.time_since_epoch()).count();
}

DateTime DateTime::FromMillis(int64_t millis) {
    DateTime result;
    result.millis_ = millis;
    return result;
}

DateTime DateTime::Now() {
    return LocalFromUnixMillis(Logic::Utils::GetTimestampMiliseconds());
}

DateTime DateTime::LocalFromUnixMillis(int64_t unixMillis) {
    // Whole seconds serve only to look up the offset in force at that instant, daylight saving
    // included; the milliseconds survive in the count below. Eight hours ahead of UTC, the offset
    // adds 28800 seconds.
    const std::time_t instant = unixMillis / kMillisPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    return FromMillis(unixMillis).AddSeconds(local.tm_gmtoff);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    constexpr int kDateFields = 3;
    std::string spaced(text);
    // Separators all become spaces, so their kind and order do not matter: "1970年1月2日" leaves 1, 2
    // and 1970 as numbers, and a minus sign cannot make one negative.
    for (const char* separator : {"-", "/", ".", ":", "T", "年", "月", "日"}) {
        spaced = engine::ReplaceAll(spaced, separator, " ");
    }

    std::array<int, 6> fields{};
    int count = 0;
    for (const std::string& piece : engine::Split(spaced, " ")) {
        if (piece.empty()) continue;
        const std::optional<int> number = engine::TryParse<int>(piece);
        // A seventh number fails here, before it could be written past the array; fractions of a
        // second are therefore refused.
        if (!number || count == std::ssize(fields)) return std::nullopt;
        fields[count++] = *number;
    }
    // The date is required, while missing time fields stay 0, so a bare date means midnight.
    if (count < kDateFields || !std::apply(Exists, fields)) return std::nullopt;
    return std::make_from_tuple<DateTime>(fields);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto parsed = TryParse(text)) return *parsed;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(millis_)).year());
}

int DateTime::Month() const {
    // chrono's month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(millis_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(millis_)).day()));
}

int DateTime::DayOfYear() const {
    // Counts from midnight on 1 January, so that 1 February is 31 + 1 = 32.
    return DaysSince(DateTime(Year(), 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(weekday(DayOf(millis_)).c_encoding());
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(millis_).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(millis_).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(millis_).seconds().count());
}

DateTime DateTime::Date() const {
    return FromMillis(milliseconds(DayOf(millis_).time_since_epoch()).count());
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    return FromMillis(millis_ + seconds * kMillisPerSecond);
}

DateTime DateTime::AddDays(int days) const {
    // The constant is 64-bit, which widens the product: 25000 days are 2160000000 seconds, more
    // than an int holds.
    return AddSeconds(days * kSecondsPerDay);
}

int64_t DateTime::SecondsSince(DateTime other) const {
    // Division drops the fraction toward zero: 1500 ms give 1, and -1500 ms give -1.
    return (millis_ - other.millis_) / kMillisPerSecond;
}

int DateTime::DaysSince(DateTime other) const {
    // Counts full spans of 24 hours, not changes of date: from 23:00 to 01:00 the next day is 0.
    // To count calendar days, compare the Date() of both.
    return static_cast<int>(SecondsSince(other) / kSecondsPerDay);
}

std::string DateTime::ToLongDateString() const {
    return fmt::format("{}年{}月{}日", Year(), Month(), Day());
}

std::string DateTime::ToString() const {
    // TryParse reads this form back for years 1 to 9999, but the milliseconds are lost.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
