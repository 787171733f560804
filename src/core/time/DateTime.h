#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A calendar date and time of day, to the millisecond. Like a clock on a wall it carries no time zone.
class DateTime {
public:
    /// 1970-01-01 00:00:00.
    DateTime() = default;
    /// Throws `std::invalid_argument` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's clock, in the device's time zone.
    static DateTime Now();
    /// What the device's clock shows at that instant.
    static DateTime LocalFromUnixMillis(int64_t unixMillis);

    /// Year first, with an optional time: "2021-2-9", "2021/02/09 18:30:00", "2021年2月9日".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, but throws `std::invalid_argument`.
    static DateTime Parse(std::string_view text);

    int Year() const;
    /// 1 to 12.
    int Month() const;
    /// 1 to 31.
    int Day() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Midnight at the start of this day.
    DateTime Date() const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int days) const;
    /// Whole seconds and whole days, truncated toward zero; negative when `other` is later.
    int64_t SecondsSince(DateTime other) const;
    int DaysSince(DateTime other) const;

    /// "2020年12月1日", in every language: saved progress tells its days apart by this text.
    std::string ToLongDateString() const;
    /// "2020-12-01 18:30:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static DateTime FromMillis(int64_t millis);

    int64_t millis_ = 0;
};
