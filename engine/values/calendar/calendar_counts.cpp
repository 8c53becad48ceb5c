#include "engine/values/calendar/calendar_counts.h"
#include "engine/values/calendar/calendar_status.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using enum DateTimeModuleCode;

constexpr std::int32_t kLastDayNumber = 3'652'061;  // 9999-12-31
constexpr std::int32_t kDaysPerCommonYear = 365;
constexpr std::int32_t kDaysPerFourJulianYears = 4 * kDaysPerCommonYear + 1;
constexpr std::int64_t kMaxIntervalHundredths = (kMaxIntervalDays + std::int64_t{1}) * kHundredthsPerDay - 1;
constexpr DateValue kRelativeEpochDate{.day = 30, .month = 12, .year = 1899};

// The reform dropped the eleven days from 1752-09-03 to 1752-09-13.
constexpr int kReformYear = 1752;
constexpr int kReformMonth = 9;
constexpr int kFirstDroppedDay = 3;
constexpr int kDroppedDays = 11;

constexpr std::array<std::uint16_t, kMonthsPerYear> kCommonDaysBeforeMonth = {0,   31,  59,  90,  120, 151,
                                                                              181, 212, 243, 273, 304, 334};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year <= kReformYear || year % 100 != 0 || year % 400 == 0);
}

int DaysBeforeMonth(int year, int month) {
    int days = kCommonDaysBeforeMonth[std::min(month, kMonthsPerYear) - 1];
    if (month > kFebruary && IsLeapYear(year)) ++days;
    if (year == kReformYear && month > kReformMonth) days -= kDroppedDays;
    return days;
}

int YearOfDayNumber(std::int32_t dayNumber) {
    int year = dayNumber * 4 / kDaysPerFourJulianYears + 1;  // off by one at most
    while (DayNumberOfJanFirst(year) > dayNumber) --year;
    while (DayNumberOfJanFirst(year + 1) <= dayNumber) ++year;
    return year;
}

/// Splits less than a day's hundredths, of either sign.
IntervalValue SplitHundredths(std::int32_t days, std::int32_t hundredths) {
    return {.hundredths = static_cast<std::int8_t>(hundredths % kHundredthsPerSecond),
            .seconds = static_cast<std::int8_t>(hundredths / kHundredthsPerSecond % kSecondsPerMinute),
            .minutes = static_cast<std::int8_t>(hundredths / kHundredthsPerMinute % kMinutesPerHour),
            .hours = static_cast<std::int8_t>(hundredths / kHundredthsPerHour),
            .days = days};
}

}  // namespace

std::int32_t DayNumberOfJanFirst(std::int32_t year) {
    const std::int32_t julian = kDaysPerCommonYear * (year - 1) + (year - 1) / 4 + 1;
    if (year <= kReformYear) return julian;
    const std::int32_t commonCenturyYears = (year - 1701) / 100 - (year - 1601) / 400;
    return julian - kDroppedDays - commonCenturyYears;
}

bool DateToDayNumber(DateValue date, std::int32_t& dayNumber) {
    if (!date.IsComplete()) return FailCalendar(dayNumber, InvalidDate);
    dayNumber = DayNumberOfJanFirst(date.year) + DaysBeforeMonth(date.year, date.month) + date.day - 1;
    if (date.year == kReformYear && date.month == kReformMonth &&
        date.day >= kFirstDroppedDay + kDroppedDays) {
        dayNumber -= kDroppedDays;
    }
    return true;
}

bool DateFromDayNumber(DateValue& date, std::int32_t dayNumber) {
    if (dayNumber < 1 || dayNumber > kLastDayNumber) return FailCalendar(date, DateOutOfRange);
    const int year = YearOfDayNumber(dayNumber);
    const int daysBefore = dayNumber - DayNumberOfJanFirst(year);

    int month = daysBefore / kMaxDayOfMonth + 1;
    while (month < kMonthsPerYear && DaysBeforeMonth(year, month + 1) <= daysBefore) ++month;

    int day = daysBefore - DaysBeforeMonth(year, month) + 1;
    if (year == kReformYear && month == kReformMonth && day >= kFirstDroppedDay) day += kDroppedDays;
    date = {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
            static_cast<std::uint16_t>(year)};
    return true;
}

std::int32_t TimeToHundredths(TimeValue time) {
    return static_cast<std::int32_t>(IntervalToHundredths(IntervalFromTime(time)));
}

bool TimeFromHundredths(TimeValue& time, std::int64_t hundredths) {
    if (hundredths < 0 || hundredths >= kHundredthsPerDay) return FailCalendar(time, TimeOutOfRange);
    const IntervalValue parts = SplitHundredths(0, static_cast<std::int32_t>(hundredths));
    time = TimeValue::FromFields(parts.hours, parts.minutes, parts.seconds, parts.hundredths);
    return true;
}

bool DateTimeToHundredths(DateTimeValue dateTime, std::int64_t& hundredths) {
    std::int32_t dayNumber;
    const bool complete = DateToDayNumber(dateTime.date, dayNumber);
    hundredths = std::int64_t{dayNumber} * kHundredthsPerDay + TimeToHundredths(dateTime.time);
    return complete;
}

bool DateTimeFromHundredths(DateTimeValue& dateTime, std::int64_t hundredths) {
    const std::int64_t dayNumber = hundredths / kHundredthsPerDay;
    if (hundredths < 0 || dayNumber > INT32_MAX) return FailCalendar(dateTime, DateTimeOutOfRange);
    dateTime = {};
    return DateFromDayNumber(dateTime.date, static_cast<std::int32_t>(dayNumber)) &&
           TimeFromHundredths(dateTime.time, hundredths % kHundredthsPerDay);
}

std::int64_t IntervalToHundredths(IntervalValue interval) {
    return std::int64_t{interval.days} * kHundredthsPerDay + interval.hours * kHundredthsPerHour +
           interval.minutes * kHundredthsPerMinute + interval.seconds * kHundredthsPerSecond +
           interval.hundredths;
}

bool IntervalFromHundredths(IntervalValue& interval, std::int64_t hundredths) {
    if (hundredths < -kMaxIntervalHundredths || hundredths > kMaxIntervalHundredths) {
        return FailCalendar(interval, IntervalOutOfRange);
    }
    interval = SplitHundredths(static_cast<std::int32_t>(hundredths / kHundredthsPerDay),
                               static_cast<std::int32_t>(hundredths % kHundredthsPerDay));
    return true;
}

bool SetIntervalParts(IntervalValue& interval, std::int32_t days, std::int32_t hours, std::int32_t minutes,
                      std::int32_t seconds, std::int32_t hundredths) {
    const bool negative = (days | hours | minutes | seconds | hundredths) < 0;
    const auto isBelow = [negative](std::int32_t part, std::int32_t limit) {
        return negative ? part <= 0 && part > -limit : part < limit;
    };
    if (!isBelow(days, kMaxIntervalDays + 1) || !isBelow(hours, kHoursPerDay) ||
        !isBelow(minutes, kMinutesPerHour) || !isBelow(seconds, kSecondsPerMinute) ||
        !isBelow(hundredths, kHundredthsPerSecond)) {
        return FailCalendar(interval, IntervalOutOfRange);
    }
    interval = {static_cast<std::int8_t>(hundredths), static_cast<std::int8_t>(seconds),
                static_cast<std::int8_t>(minutes), static_cast<std::int8_t>(hours), days};
    return true;
}

bool MakeDateTimeValue(DateTimeValue& dateTime, std::uint32_t year, std::uint32_t month, std::uint32_t day,
                       std::uint32_t hourPlusOne, std::uint32_t minutePlusOne, std::uint32_t secondPlusOne,
                       std::uint32_t hundredths) {
    if (year > kMaxYear || month > kMonthsPerYear || day > kMaxDayOfMonth) {
        return FailCalendar(dateTime, DateOutOfRange);
    }
    if (hourPlusOne > kHoursPerDay || minutePlusOne > kMinutesPerHour || secondPlusOne > kSecondsPerMinute ||
        hundredths >= kHundredthsPerSecond) {
        return FailCalendar(dateTime, TimeOutOfRange);
    }
    dateTime.date = {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                     static_cast<std::uint16_t>(year)};
    dateTime.time = {static_cast<std::uint8_t>(hundredths), static_cast<std::uint8_t>(secondPlusOne),
                     static_cast<std::uint8_t>(minutePlusOne), static_cast<std::uint8_t>(hourPlusOne)};
    return true;
}

bool DateTimeFromOleFields(DateTimeValue& dateTime, int year, int month, int day, int hour, int minute,
                           int second) {
    if (!MakeDateTimeValue(dateTime, year, month, day, hour + 1, minute + 1, second + 1, 0)) return false;
    if (dateTime.date == kRelativeEpochDate) dateTime.date = {};
    if (TimeToHundredths(dateTime.time) == 0) dateTime.time = {};
    return true;
}

IntervalValue IntervalFromTime(TimeValue time) {
    return {.hundredths = static_cast<std::int8_t>(time.hundredths),
            .seconds = static_cast<std::int8_t>(time.Second()),
            .minutes = static_cast<std::int8_t>(time.Minute()),
            .hours = static_cast<std::int8_t>(time.Hour()),
            .days = 0};
}

}  // namespace engine
