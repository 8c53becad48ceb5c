// The payloads of the four calendar types.
//
// A field of a date or time may be absent: "3/5" has no year, "10時" no minute. Zero marks that, which is
// why a time stores its hour, minute and second plus one. Fields run from least to most significant, so
// a date or time read as one 32-bit word orders chronologically.
#pragma once

#include <bit>
#include <cstdint>

namespace engine {

inline constexpr int kMaxYear = 9999;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kFebruary = 2;
inline constexpr int kMaxDayOfMonth = 31;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr std::int32_t kHundredthsPerSecond = 100;
inline constexpr std::int32_t kHundredthsPerMinute = kSecondsPerMinute * kHundredthsPerSecond;
inline constexpr std::int32_t kHundredthsPerHour = kMinutesPerHour * kHundredthsPerMinute;
inline constexpr std::int32_t kHundredthsPerDay = kHoursPerDay * kHundredthsPerHour;
inline constexpr std::int32_t kMaxIntervalDays = 999'999'999;

/// A day of the years 1 to 9999. All zero is the empty date.
struct DateValue {
    std::uint8_t day;
    std::uint8_t month;
    std::uint16_t year;

    constexpr std::uint32_t Word() const { return std::bit_cast<std::uint32_t>(*this); }
    /// Some field is present: the value differs from nil.
    constexpr bool IsSet() const { return Word() != 0; }
    /// Every field is present: the value counts as true.
    constexpr bool IsComplete() const { return year != 0 && month != 0 && day != 0; }
    constexpr bool operator==(const DateValue&) const = default;
};

/// A time of day. All zero is the empty time; midnight is {0, 1, 1, 1}.
struct TimeValue {
    std::uint8_t hundredths;
    std::uint8_t secondPlusOne;
    std::uint8_t minutePlusOne;
    std::uint8_t hourPlusOne;

    /// The complete time with these plain fields.
    static constexpr TimeValue FromFields(int hour, int minute, int second, int hundredths) {
        return {static_cast<std::uint8_t>(hundredths), static_cast<std::uint8_t>(second + 1),
                static_cast<std::uint8_t>(minute + 1), static_cast<std::uint8_t>(hour + 1)};
    }

    /// The plain fields; an absent one counts as zero.
    constexpr int Hour() const { return hourPlusOne != 0 ? hourPlusOne - 1 : 0; }
    constexpr int Minute() const { return minutePlusOne != 0 ? minutePlusOne - 1 : 0; }
    constexpr int Second() const { return secondPlusOne != 0 ? secondPlusOne - 1 : 0; }

    constexpr std::uint32_t Word() const { return std::bit_cast<std::uint32_t>(*this); }
    constexpr bool IsSet() const { return Word() != 0; }
    constexpr bool IsComplete() const { return hourPlusOne != 0 && minutePlusOne != 0 && secondPlusOne != 0; }
    constexpr bool operator==(const TimeValue&) const = default;
};

/// A date with a time of day. Either half may be empty.
struct DateTimeValue {
    TimeValue time;
    DateValue date;

    constexpr bool IsSet() const { return date.IsSet() || time.IsSet(); }
    constexpr bool IsComplete() const { return date.IsComplete() && time.IsComplete(); }
    constexpr bool operator==(const DateTimeValue&) const = default;
};

/// A signed duration. Every part is zero or carries the sign of the whole.
struct IntervalValue {
    std::int8_t hundredths;
    std::int8_t seconds;
    std::int8_t minutes;
    std::int8_t hours;
    std::int32_t days;

    constexpr bool HasTimePart() const { return (hours | minutes | seconds | hundredths) != 0; }
    constexpr bool IsNegative() const { return (days | hours | minutes | seconds | hundredths) < 0; }
    /// Not zero: the value differs from nil and counts as true.
    constexpr bool IsSet() const { return days != 0 || HasTimePart(); }
    constexpr IntervalValue operator-() const {
        return {static_cast<std::int8_t>(-hundredths), static_cast<std::int8_t>(-seconds),
                static_cast<std::int8_t>(-minutes), static_cast<std::int8_t>(-hours), -days};
    }
    constexpr bool operator==(const IntervalValue&) const = default;
};

static_assert(sizeof(DateValue) == 4 && sizeof(TimeValue) == 4);
static_assert(sizeof(DateTimeValue) == 8 && sizeof(IntervalValue) == 8);

}  // namespace engine
